/*
 * Eases the button to 0.9 of its waking scale on a touch and back on release, each within a tenth
 * of a second.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Korvalo::Papermint::Inputs {

/// Shrinks a screen button while a finger is on it.
class AnimatedButton final : public Engine::Component, public Engine::IPointerHandler {
 public:
  void OnPointerDown(const Engine::PointerEventData& /*eventData*/) override { OnFingerDown(); }
  void OnPointerUp(const Engine::PointerEventData& /*eventData*/) override { OnFingerUp(); }

 private:
  static constexpr float onPressScaleMultiplier = 0.9F;
  static constexpr float scaleAnimTime = 0.1F;

  // Both targets come from this stored scale, not the current one, so quick taps cannot shrink the
  // button step by step.
  void OnWake() override { initScale = GetTransform().LocalScale(); }

  void OnFingerDown() { ScaleTo(initScale * onPressScaleMultiplier); }
  void OnFingerUp() { ScaleTo(initScale); }
  void ScaleTo(Engine::Vec3 scale);

  Engine::Vec3 initScale{1};
};

}  // namespace Korvalo::Papermint::Inputs
