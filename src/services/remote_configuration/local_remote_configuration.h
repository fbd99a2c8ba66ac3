#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/remote_configuration.h"
#include "engine/services/storage.h"

namespace Korvalo::Local {

/// The flat JSON object in an optional file of the data directory, read at the first lookup.
class LocalRemoteConfiguration final : public Engine::RemoteConfiguration {
 public:
  static constexpr std::string_view fileName = "remote-config.json";

  explicit LocalRemoteConfiguration(std::shared_ptr<const Engine::Storage> data)
      : data(std::move(data)) {}

  int GetInt(std::string_view key, int defaultValue) override;

 private:
  /// None for a value that is not a 32-bit integer.
  using Values = std::map<std::string, std::optional<int>, std::less<>>;

  Values ReadFile() const;

  std::shared_ptr<const Engine::Storage> data;
  std::optional<Values> values;
};

}  // namespace Korvalo::Local
