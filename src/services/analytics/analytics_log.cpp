/*
 * Each event becomes one line of JSON that is appended to the log file, kept in memory or dropped.
 * Record builds the line and holds it back while the save's size is unknown; OnSaveMeasured later
 * sends the waiting lines through Write, the path that a direct line takes at once. Write checks
 * the room before Append touches the file. The flag isFailing is set by a drop and cleared by the
 * next successful write, so each run of drops gives one warning.
 */
#include "services/analytics/analytics_log.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Korvalo::Local {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view roomForTheSave = "the save needs the room that is left";

Json ToJson(Engine::AnalyticsParameters parameters) {
  Json object = Json::object();
  for (const Engine::AnalyticsParameter& parameter : parameters) {
    object[parameter.name] =
        std::visit([](const auto& each) { return Json(each); }, parameter.value);
  }
  return object;
}

}  // namespace

void AnalyticsLog::Record(std::string_view service, std::string_view event,
                          std::optional<int> level, Engine::AnalyticsParameters parameters) {
  const Json entry{{"service", service},
                   {"event", event},
                   {"level", level ? Json(*level) : Json()},
                   {"params", ToJson(parameters)}};
  // Bytes that are not valid UTF-8 are replaced; the library's default handler would throw out of
  // Record.
  std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  // While anything waits, later lines queue behind it even if the size is known by now, which
  // keeps the file in the order of events.
  if (saveRoom && (!saveRoom->largestFile || !waiting.empty())) {
    if (waiting.size() == mostWaiting) return Drop(roomForTheSave);
    waiting.push_back(std::move(line));
    return;
  }
  Write(std::move(line));
}

void AnalyticsLog::OnSaveMeasured() {
  if (!saveRoom || !saveRoom->largestFile) return;
  for (std::string& line : std::exchange(waiting, {})) Write(std::move(line));
}

void AnalyticsLog::Write(std::string line) {
  try {
    const std::optional<std::size_t> held =
        data->Exists(fileName) ? std::optional(data->Size(fileName)) : std::nullopt;
    if (saveRoom && (saveRoom->isShort || !LeavesTheSaveItsRoom(held.value_or(0), line.size()))) {
      return Drop(roomForTheSave);
    }
    Append(line, held);
    isFailing = false;
  } catch (const Engine::StorageError& error) {
    Drop(error.what());
  }
}

bool AnalyticsLog::LeavesTheSaveItsRoom(std::size_t held, std::size_t lineSize) const {
  const std::optional<Engine::FreeRoom> room = data->Room();
  if (!room) return true;  // Only a save that fails can tell.
  const std::uintmax_t taken = room->Taken(held + lineSize) - room->Taken(held);
  // The first test guards the unsigned subtraction: with 10 bytes free and 12 to be taken, 10 - 12
  // would wrap to a huge number and pass.
  return room->bytes >= taken && room->bytes - taken >= saveRoom->Needs(*room);
}

void AnalyticsLog::Drop(std::string_view reason) {
  if (!std::exchange(isFailing, true)) {
    Engine::Log::Warning("Analytics events are being dropped: {}", reason);
  }
}

void AnalyticsLog::Append(std::string_view line, std::optional<std::size_t> held) {
  // With 1,048,570 bytes held, a line of 6 still fits, while one of 7 starts a new file.
  if (held && *held + line.size() > sizeLimit) {
    data->Rename(fileName, previousFileName);
  }
  data->Append(fileName, line);
}

}  // namespace Korvalo::Local
