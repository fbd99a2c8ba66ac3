#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Windows {

/// A short message that slides up and fades. The window itself stays shown, so nothing in its
/// template should catch touches.
class ToastMessageWindow final : public BaseWindow {
 public:
  /// Cuts off a message that is still on screen. Show the window first.
  void ShowPanel(const std::string& message);

  Engine::Handle<Engine::CanvasGroup> textCanvasGroup;
  Engine::Handle<Engine::RectTransform> textPanelRectTransform;
  Engine::Handle<Engine::Text> toastText;

 private:
  void OnDisable() override;

  void RestartFade();
  void RestartSlide();
};

}  // namespace Korvalo::Systems::Windows
