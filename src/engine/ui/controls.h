#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::Engine {

/// Something that the player operates, by touching a graphic on its object or below it.
class Control : public RectComponent {
 public:
  /// Its own flag, and those of the canvas groups on and above it.
  bool IsInteractable() const;
  bool IsPressed() const { return fingersDown > 0; }

  bool interactable = true;
  /// These two change how the object and all below it are drawn, and leave its pose alone.
  float pressedScale = 1;
  float lockedOpacity = 1;  // While `interactable` is false.

 protected:
  void OnWake() override { GetRectTransform().control = this; }
  void OnDisable() override { fingersDown = 0; }

  void Press();
  void Release();

 private:
  int fingersDown = 0;
};

/// A control that acts on a click, and gives way a little under the finger.
class Clickable : public Control, public IPointerHandler {
 public:
  Clickable() { pressedScale = 0.94F; }

  void OnPointerDown(const PointerEventData& /*eventData*/) override { Press(); }
  void OnPointerUp(const PointerEventData& /*eventData*/) override { Release(); }
  void OnPointerClick(const PointerEventData& eventData) override;

  /// How often a click has made it act, for a tool that must know whether its tap took.
  int Clicks() const { return clicks; }

 private:
  virtual void Act() = 0;

  int clicks = 0;
};

class Button final : public Clickable {
 public:
  CallbackList<> onClick;

 private:
  void Act() override { onClick.Invoke(); }
};

class Toggle final : public Clickable {
 public:
  bool IsOn() const { return isOn; }
  /// Invokes `onValueChanged` if that is a change.
  void SetIsOn(bool value);

  CallbackList<bool> onValueChanged;
  /// Active only in that state; either may be left out.
  Handle<SceneObject> onLook;
  Handle<SceneObject> offLook;

 private:
  void OnEnable() override { ShowState(); }
  void Act() override { SetIsOn(!isOn); }

  void ShowState() const;

  bool isOn = false;
};

/// A value from 0 at the left edge of its rectangle to 1 at the right.
class Slider final : public Control, public IDragHandler {
 public:
  float Value() const { return value; }
  /// Clamps, and invokes `onValueChanged` if that is a change.
  void SetValue(float newValue);

  void OnPointerDown(const PointerEventData& eventData) override { Follow(eventData); }
  void OnDrag(const PointerEventData& eventData) override { Follow(eventData); }
  void OnEndDrag(const PointerEventData& eventData) override { Follow(eventData); }

  CallbackList<float> onValueChanged;
  /// The value moves the right anchor of `fill` and both anchors of `knob`; either may be left out.
  Handle<RectTransform> fill;
  Handle<RectTransform> knob;

 private:
  void OnEnable() override { ShowValue(); }

  void Follow(const PointerEventData& eventData);
  void ShowValue() const;

  float value = 0;
};

}  // namespace Korvalo::Engine
