/*
 * Turns stored names into settings. A field that is absent keeps its present value, and reading a
 * log type only stores it: AppSystem applies it when it initializes.
 */
#include "framework/core/app/app_settings.h"

namespace Korvalo::Systems::App {
namespace {

// In the order of AppQuality's values, because NameOf uses the value as an index: High is 2 and
// gives "High".
const std::initializer_list<std::string_view> qualityNames{"Low", "Medium", "High"};

}  // namespace

std::string_view NameOf(AppQuality quality) {
  return qualityNames.begin()[static_cast<int>(quality)];
}

void AppSettings::Read(const Engine::DataReader& reader) {
  if (reader.Has("qualityLevel")) {
    qualityLevel = reader["qualityLevel"].AsEnum<AppQuality>(qualityNames);
  }
  if (reader.Has("saveFormat")) {
    saveFormat = reader["saveFormat"].AsEnum<Engine::DataFormat>({"Binary", "JSON", "Nodes"});
  }
  if (reader.Has("engineLogType")) {
    engineLogType = reader["engineLogType"].AsEnum<Engine::LogType>(
        {"Error", "Assert", "Warning", "Log", "Exception"});
  }
}

void AppSettings::SetEngineLogType(Engine::LogType type) {
  engineLogType = type;
  Engine::Log::SetFilter(type);
}

}  // namespace Korvalo::Systems::App
