#pragma once

#include <optional>

#include "framework/core/app/app_settings.h"
#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::App {

/// Wakes first and applies the process-wide settings.
class AppSystem final : public BaseSystem<AppSystem> {
 public:
  int ExecutionOrder() const override { return -999; }
  void Initialize() override;

  AppQuality QualityLevel() const { return Engine::Required(appSettings).QualityLevel(); }
  Engine::DataFormat SaveDataFormat() const { return Engine::Required(appSettings).SaveFormat(); }

  /// Without a value: 60, or 30 on the weakest devices.
  void SetFrameRate(std::optional<int> targetRate = std::nullopt);
  void SetQuality();

  Engine::Routine CleanMemory();
  void UnloadUnusedAssets();

  Engine::AssetRef<const AppSettings> appSettings;

 private:
  static void SetCulture();
  void SetLogType() const;
};

}  // namespace Korvalo::Systems::App
