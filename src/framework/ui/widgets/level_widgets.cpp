#include "framework/ui/widgets/level_widgets.h"

#include <fmt/core.h>

#include "framework/ui/windows/window_system.h"

namespace Korvalo::UI {

void LevelPanel::OnEnable() {
  EventManager::RegisterWhileEnabled<&LevelPanel::OnLevelLoaded>(*this);
}

void LevelPanel::OnLevelLoaded(const Systems::Levels::Events::LevelLoadedEvent& /*event*/) {
  levelText->text = fmt::format("Level {}", _levelSystem->HighestLevelNumber());
}

void PlayButton::_StartFirstLevel() {
  if (std::exchange(canEnter, false)) {
    Korva::GetSystem<Systems::Levels::LevelSystem>()->ConfigureAndLoadLevel();
  }
}

void RestartButton::_RestartLevel() {
  if (std::exchange(canRestart, false)) _levelSystem->ConfigureAndLoadLevel();
}

void NonMainSceneCanvas::OnWake() {
  Systems::Windows::BindToUICamera(Owner().Require<Engine::Canvas>());
}

}  // namespace Korvalo::UI
