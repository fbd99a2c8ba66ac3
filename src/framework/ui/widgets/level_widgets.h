#pragma once

#include "engine/ui/graphic.h"
#include "framework/flow/levels/level_system.h"

namespace Korvalo::UI {

/// Shows the highest level number, from the next level load on.
class LevelPanel final : public Engine::Component {
 public:
  Engine::Handle<Engine::Text> levelText;

 private:
  void OnEnable() override;
  void OnLevelLoaded(const Systems::Levels::Events::LevelLoadedEvent& event);

  SystemRef<Systems::Levels::LevelSystem> _levelSystem;
};

class PlayButton final : public Engine::Component {
 public:
  /// Loads the current level, once each time the component is enabled.
  void _StartFirstLevel();

 private:
  void OnEnable() override { canEnter = true; }

  bool canEnter = true;
};

class RestartButton final : public Engine::Component {
 public:
  /// Reloads the current level, once each time the component is enabled and only while it is.
  void _RestartLevel();

 private:
  void OnEnable() override { canRestart = true; }
  void OnDisable() override { canRestart = false; }

  SystemRef<Systems::Levels::LevelSystem> _levelSystem;
  bool canRestart = true;
};

/// For a canvas whose scene does not hold the UI camera.
class NonMainSceneCanvas final : public Engine::Component {
 private:
  void OnWake() override;
};

}  // namespace Korvalo::UI
