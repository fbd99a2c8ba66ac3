#include "framework/ui/windows/toast_message_window.h"

#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Windows {
namespace {

constexpr float toastFadeSeconds = 0.1F;
constexpr float holdSeconds = 1.2F;
constexpr float slideSeconds = 2;
constexpr Engine::Vec2 slideStart{0, -250};

}  // namespace

void ToastMessageWindow::ShowPanel(const std::string& message) {
  toastText->text = message;
  RestartFade();
  RestartSlide();
}

void ToastMessageWindow::OnDisable() {
  if (textCanvasGroup) Tweens().Kill(*textCanvasGroup);
  if (textPanelRectTransform) Tweens().Kill(*textPanelRectTransform);
}

void ToastMessageWindow::RestartFade() {
  Engine::CanvasGroup& group = *textCanvasGroup;
  Tweens().Kill(group);
  group.SetAlpha(0);
  const auto fadeTo = [&](float alpha) {
    return Tweens().To<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
        group, alpha, toastFadeSeconds);
  };
  Tweens().NewSequence(group).Append(fadeTo(1)).AppendInterval(holdSeconds).Append(fadeTo(0));
}

void ToastMessageWindow::RestartSlide() {
  Engine::RectTransform& panel = *textPanelRectTransform;
  Tweens().Kill(panel);
  panel.SetAnchoredPosition(slideStart);
  Tweens()
      .To<&Engine::RectTransform::AnchoredPosition, &Engine::RectTransform::SetAnchoredPosition>(
          panel, {0, 0}, slideSeconds);
}

}  // namespace Korvalo::Systems::Windows
