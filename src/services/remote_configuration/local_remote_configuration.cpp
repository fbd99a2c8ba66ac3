/*
 * Looks up integers in a JSON file that is read once and kept as a map. ReadFile turns a missing
 * or unusable file into an empty map, so GetInt then answers with the caller's default.
 */
#include "services/remote_configuration/local_remote_configuration.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/json.h"

namespace Korvalo::Local {
namespace {

std::optional<int> ToInt(const nlohmann::json& value) {
  // A number written as 1.0 is floating-point to the parser, so it is refused as well.
  if (!value.is_number_integer()) return std::nullopt;
  // The range is checked in the 64-bit type that holds the value, before it is narrowed:
  // 2147483647 passes and 2147483648 does not.
  const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                               : std::in_range<int>(value.get<std::int64_t>());
  return fits ? std::optional(value.get<int>()) : std::nullopt;
}

}  // namespace

int LocalRemoteConfiguration::GetInt(std::string_view key, int defaultValue) {
  // An empty map counts as read too, so a missing file is not looked for again and later changes
  // to the file go unseen.
  if (!values) values = ReadFile();
  const auto found = values->find(key);
  if (found == values->end()) return defaultValue;
  if (!found->second) {
    Engine::Log::Warning("{}: \"{}\" is not a 32-bit integer; using {}.", fileName, key,
                         defaultValue);
  }
  return found->second.value_or(defaultValue);
}

LocalRemoteConfiguration::Values LocalRemoteConfiguration::ReadFile() const {
  Values read;
  try {
    if (!data->Exists(fileName)) return read;
    // Before reading, since a file that would be refused anyway may not fit in memory.
    if (data->Size(fileName) > Engine::largestDocument) throw std::runtime_error("it is too large");
    const nlohmann::json json = Engine::ParseJson(data->Read(fileName));
    if (!json.is_object()) throw std::runtime_error("it does not hold an object");
    for (const auto& item : json.items()) read[item.key()] = ToInt(item.value());
  } catch (const std::exception& error) {
    Engine::Log::Warning("{} is ignored: {}", fileName, error.what());
  }
  return read;
}

}  // namespace Korvalo::Local
