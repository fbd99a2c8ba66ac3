#pragma once

#include "engine/tweens/tween.h"
#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Windows {

/// Covers a load. It is born opaque, so the first load of a run needs no fade-in.
class LoadingWindow final : public BaseWindow {
 private:
  void Initialize() override { SetCanvasGroupAlpha(1); }
  void OnPreAppear() override { SetCanvasGroupAlpha(0); }
  Engine::Routine AppearProgress() override;
  void OnPreDisappear() override { SetCanvasGroupAlpha(1); }
  Engine::Routine DisappearProgress() override;

  void SetCanvasGroupAlpha(float alpha);
  Engine::Tween FadeTo(float alpha);
};

}  // namespace Korvalo::Systems::Windows
