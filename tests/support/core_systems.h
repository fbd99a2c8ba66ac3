#pragma once

#include "framework/core/app/app_system.h"
#include "framework/core/save/save_system.h"
#include "support/engine_test.h"

namespace Korvalo::Testing {

/// What every scene with systems needs: the locator, the settings and the save system. The log
/// lets everything through.
inline void AddCoreSystems(Engine::SceneObject& root,
                           Engine::DataFormat format = Engine::DataFormat::JSON) {
  auto settings = std::make_shared<Systems::App::AppSettings>();
  settings->engineLogType = Engine::LogType::Log;
  settings->saveFormat = format;
  root.AddChild("Korva").Add<Korva>();
  root.AddChild("AppSystem").Add<Systems::App::AppSystem>().appSettings = settings;
  root.AddChild("SaveSystem").Add<Systems::Save::SaveSystem>();
}

/// A run in which systems can be asked for, and which can be saved and started again.
class CoreSystemsTest : public EngineTest {
 protected:
  /// Starts a new run, without saving, on the core systems and whatever `build` adds.
  void Launch(const Engine::SceneBuilder& build = {},
              Engine::DataFormat format = Engine::DataFormat::JSON) {
    Restart();
    LoadScene([&](Engine::SceneObject& root) {
      AddCoreSystems(root, format);
      if (build) build(root);
    });
    App().SetPaused(false);
  }

  /// Saves, as a trip to the home screen does.
  void PauseAndResume() {
    App().SetPaused(true);
    App().SetPaused(false);
  }

  static Systems::Save::SaveSystem& Saves() { return *SystemRef<Systems::Save::SaveSystem>(); }
};

}  // namespace Korvalo::Testing
