#include "framework/ui/windows/state_windows.h"

#include "framework/flow/levels/level_system.h"

namespace Korvalo::Systems::Windows {

void GameWonWindow::_NextButton() {
  if (std::exchange(isLeaving, true)) return;
  SetBlocksRaycasts(true);
  Korva::GetSystem<Levels::LevelSystem>()->ConfigureAndLoadLevel();
}

void GameFailedWindow::_RetryButton() {
  SetActiveBlocker(true);
  Korva::GetSystem<Levels::LevelSystem>()->ConfigureAndLoadLevel();
}

}  // namespace Korvalo::Systems::Windows
