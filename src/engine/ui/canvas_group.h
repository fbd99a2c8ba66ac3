#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvalo::Engine {

/// Fades, locks or lets touches through all that is on its object and below it.
class CanvasGroup final : public RectComponent {
 public:
  /// For tweens.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  /// What is faded out still takes touches.
  float alpha = 1;
  /// False: the controls still take touches, but do nothing.
  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  void OnWake() override { GetRectTransform().group = this; }
};

}  // namespace Korvalo::Engine
