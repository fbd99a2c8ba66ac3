/*
 * Turns pointer events into presses, clicks and values. Toggle and Slider store a new value first,
 * then show it and call back, and do neither if nothing changed.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"

namespace Korvalo::Engine {

bool Control::IsInteractable() const {
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::Press() {
  if (IsInteractable()) ++fingersDown;
}

// A press on a locked control is not counted but its release still arrives, so the count stops at
// 0.
void Control::Release() { fingersDown = std::max(fingersDown - 1, 0); }

void Clickable::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (!IsInteractable()) return;
  ++clicks;
  Act();
}

void Toggle::SetIsOn(bool value) {
  if (std::exchange(isOn, value) == value) return;
  ShowState();
  onValueChanged.Invoke(value);
}

void Toggle::ShowState() const {
  if (onLook) onLook->SetActive(isOn);
  if (offLook) offLook->SetActive(!isOn);
}

void Slider::SetValue(float newValue) {
  newValue = std::clamp(newValue, 0.0F, 1.0F);
  if (std::exchange(value, newValue) == newValue) return;
  ShowValue();
  onValueChanged.Invoke(newValue);
}

void Slider::Follow(const PointerEventData& eventData) {
  const Rect track = GetRectTransform().ScreenRect();
  // On a track that starts at 100 and is 200 wide, a touch at 150 gives 0.25. Touches beyond the
  // ends are clamped by SetValue, and a track without width is left out because it would divide by
  // 0.
  if (IsInteractable() && track.width > 0) SetValue((eventData.position.x - track.x) / track.width);
}

void Slider::ShowValue() const {
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {value, fill->AnchorMax().y});
  if (knob) knob->SetAnchors({value, knob->AnchorMin().y}, {value, knob->AnchorMax().y});
}

}  // namespace Korvalo::Engine
