#pragma once

#include "engine/core/log.h"
#include "engine/data/data_asset.h"
#include "engine/serializer/serializer.h"

namespace Korvalo::Systems::App {

enum class AppQuality { Low = 0, Medium = 1, High = 2 };

std::string_view NameOf(AppQuality quality);

class AppSettings final : public Engine::DataAsset {
 public:
  /// Each field is optional, and is the name of its value: "High", "JSON", "Warning".
  void Read(const Engine::DataReader& reader) override;

  AppQuality QualityLevel() const { return qualityLevel; }
  Engine::DataFormat SaveFormat() const { return saveFormat; }
  Engine::LogType EngineLogType() const { return engineLogType; }
  /// Applies to the log at once.
  void SetEngineLogType(Engine::LogType type);

  void Editor_SetDevModeButtonText() { devModeButtonText = "Enable DEV MODE"; }

  AppQuality qualityLevel = AppQuality::High;
  Engine::DataFormat saveFormat = Engine::DataFormat::JSON;
  Engine::LogType engineLogType = Engine::LogType::Exception;
  std::string devModeButtonText = "Enable Dev Mode";  // A label for tools; not stored.
};

}  // namespace Korvalo::Systems::App
