#pragma once

#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Windows {

class MainMenuWindow final : public BaseWindow {};

class GamePlayWindow final : public BaseWindow {};

class GameWonWindow final : public BaseWindow {
 public:
  /// Loads the next level, once each time the window appears.
  void _NextButton();

 private:
  void OnPreAppear() override { isLeaving = false; }

  bool isLeaving = false;
};

class GameFailedWindow final : public BaseWindow {
 public:
  /// Reloads the level; the blocker object swallows further taps.
  void _RetryButton();
};

}  // namespace Korvalo::Systems::Windows
