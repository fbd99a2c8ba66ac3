#pragma once

#include "engine/scene/component.h"

namespace Korvalo::Systems::Scenes::Example {

/// Shows a load behind the loading window: five seconds in, it asks for the game scene.
class GameSceneTest final : public Engine::Component {
 private:
  void OnFirstFrame() override { StartRoutine(LoadLater()); }

  static Engine::Routine LoadLater();
};

}  // namespace Korvalo::Systems::Scenes::Example
