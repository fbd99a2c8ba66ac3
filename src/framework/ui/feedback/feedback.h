#pragma once

#include <concepts>

#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/windows/window.h"

namespace Korvalo::Systems::Feedbacks {

/// A pop-in: a window that pops up at a point, wobbles, and goes away by itself.
class IFeedback : public virtual Windows::IWindow {
 public:
  /// Seconds of all the swings together.
  virtual float Duration() const = 0;
  virtual void SetDuration(float value) = 0;
  virtual float Scale() const = 0;
  virtual void SetScale(float value) = 0;
  /// Degrees to either side.
  virtual float RotationAngle() const = 0;
  virtual void SetRotationAngle(float value) = 0;
  virtual int RotationRepeat() const = 0;
  virtual void SetRotationRepeat(int value) = 0;
  /// A world position as the UI camera sees it.
  virtual Engine::Vec3 AppearPosition() const = 0;
  virtual void SetAppearPosition(Engine::Vec3 value) = 0;
  /// How far it drifts while it fades, in canvas units.
  virtual Engine::Vec2 DisappearAncOffset() const = 0;
  virtual void SetDisappearAncOffset(Engine::Vec2 value) = 0;
  /// False has it shrink away on the spot.
  virtual bool HasFadeOffDisappear() const = 0;
  virtual void SetHasFadeOffDisappear(bool value) = 0;

 protected:
  ~IFeedback() = default;
};

/// Each sets one property and returns the pop-in, so that calls can be nested.
namespace IFeedbackExtentions {

template <std::derived_from<IFeedback> T>
T& SetAppearPosition(T& feedback, const Engine::RectTransform& appearRectTransform) {
  feedback.SetAppearPosition(appearRectTransform.GetTransform().Position());
  return feedback;
}

/// Over a point that the main camera sees.
template <std::derived_from<IFeedback> T>
T& SetAppearPosition(T& feedback, Engine::Vec3 appearWorldPosition) {
  auto* cameras = Korva::GetSystem<Cameras::CameraSystem>();
  feedback.SetAppearPosition(cameras->FromMainWorldPointToUIWorldPoint(appearWorldPosition));
  return feedback;
}

template <std::derived_from<IFeedback> T>
T& SetDisappearAncOffset(T& feedback, Engine::Vec2 offset) {
  feedback.SetDisappearAncOffset(offset);
  return feedback;
}

template <std::derived_from<IFeedback> T>
T& SetScale(T& feedback, float scale) {
  feedback.SetScale(scale);
  return feedback;
}

template <std::derived_from<IFeedback> T>
T& SetDuration(T& feedback, float duration) {
  feedback.SetDuration(duration);
  return feedback;
}

template <std::derived_from<IFeedback> T>
T& SetRotationAngle(T& feedback, float angle) {
  feedback.SetRotationAngle(angle);
  return feedback;
}

template <std::derived_from<IFeedback> T>
T& SetRotationRepeat(T& feedback, int loopTime) {
  feedback.SetRotationRepeat(loopTime);
  return feedback;
}

template <std::derived_from<IFeedback> T>
T& SetFadeOffOnDisappear(T& feedback, bool fadesOff) {
  feedback.SetHasFadeOffDisappear(fadesOff);
  return feedback;
}

}  // namespace IFeedbackExtentions
}  // namespace Korvalo::Systems::Feedbacks
