#include "services/analytics/analytics_log.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Korvalo::Local {
namespace {

using Json = nlohmann::ordered_json;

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
  if (saveRoom && saveRoom->isShort) return Drop("the save needs the room that is left");
  const Json entry{{"service", service},
                   {"event", event},
                   {"level", level ? Json(*level) : Json()},
                   {"params", ToJson(parameters)}};
  try {
    Append(entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    isFailing = false;
  } catch (const Engine::StorageError& error) {
    Drop(error.what());
  }
}

void AnalyticsLog::Drop(std::string_view reason) {
  if (!std::exchange(isFailing, true)) {
    Engine::Log::Warning("Analytics events are being dropped: {}", reason);
  }
}

void AnalyticsLog::Append(std::string_view line) {
  if (data->Exists(fileName) && data->Size(fileName) + line.size() > sizeLimit) {
    data->Rename(fileName, previousFileName);
  }
  data->Append(fileName, line);
}

}  // namespace Korvalo::Local
