#pragma once

#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Windows {

/// The smallest window with steps of its own: it logs them.
class WindowsTest final : public BaseWindow {
 private:
  Engine::Routine AppearProgress() override;
  Engine::Routine DisappearProgress() override;
};

/// Shows how a window is opened.
class GetTestWindow final : public Engine::Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace Korvalo::Systems::Windows
