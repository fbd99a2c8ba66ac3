#pragma once

#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Windows {

/// The canvas that is always there. Pop-ups and tutorial hands live in its safe area.
class StaticMainCanvas final : public BaseWindow {
 public:
  /// None while no active SafeArea is on or below the canvas.
  Engine::RectTransform* SafeAreaRectTransform();

 private:
  void Initialize() override;

  Engine::Handle<Engine::RectTransform> safeAreaTransform;
};

}  // namespace Korvalo::Systems::Windows
