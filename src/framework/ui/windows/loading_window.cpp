#include "framework/ui/windows/loading_window.h"

#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Windows {
namespace {

constexpr float fadeSeconds = 0.3F;

}  // namespace

Engine::Routine LoadingWindow::AppearProgress() { co_await FadeTo(1).WaitForCompletion(); }

Engine::Routine LoadingWindow::DisappearProgress() {
  SetBlocksRaycasts(true);  // The game is not to be touched before it can be seen.
  co_await FadeTo(0).WaitForCompletion();
}

void LoadingWindow::SetCanvasGroupAlpha(float alpha) { GetCanvasGroup().SetAlpha(alpha); }

Engine::Tween LoadingWindow::FadeTo(float alpha) {
  return Tweens()
      .To<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(GetCanvasGroup(), alpha,
                                                                       fadeSeconds)
      .SetEase(Engine::Ease::Linear);
}

}  // namespace Korvalo::Systems::Windows
