#pragma once

#include "engine/pools/pools.h"
#include "engine/tweens/tween.h"
#include "framework/ui/feedback/feedback.h"
#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Feedbacks {

/// Plays its whole life as its appearing, and then returns to the pool.
class BaseFeedback : public Windows::BaseWindow, public IFeedback, public Engine::IPoolable {
 public:
  float Duration() const override { return duration; }
  void SetDuration(float value) override { duration = value; }
  float Scale() const override { return scale; }
  void SetScale(float value) override { scale = value; }
  float RotationAngle() const override { return rotationAngle; }
  void SetRotationAngle(float value) override { rotationAngle = value; }
  int RotationRepeat() const override { return rotationRepeat; }
  void SetRotationRepeat(int value) override { rotationRepeat = value; }
  Engine::Vec3 AppearPosition() const override { return appearPosition; }
  void SetAppearPosition(Engine::Vec3 value) override { appearPosition = value; }
  Engine::Vec2 DisappearAncOffset() const override { return disappearAncOffset; }
  void SetDisappearAncOffset(Engine::Vec2 value) override { disappearAncOffset = value; }
  bool HasFadeOffDisappear() const override { return hasFadeOffDisappear; }
  void SetHasFadeOffDisappear(bool value) override { hasFadeOffDisappear = value; }

  void OnSpawn() override { Reset(); }
  void OnDespawn() override { Reset(); }

  /// What is animated, and the id of the tweens. It drifts to a position that is measured from the
  /// window's, so for a pop-in that fades off it should be the window's own rectangle.
  Engine::Handle<Engine::RectTransform> content;

 protected:
  void Initialize() override;
  void OnPreAppear() override;
  Engine::Routine AppearProgress() override;
  void OnAppearingComplete() override;

  virtual void SetDefaults();

  bool isInitialized = false;

 private:
  Engine::Vec2 DisappearAncPosition() const { return appearAncPosition + disappearAncOffset; }

  void Reset();
  Engine::Sequence Play();
  void FadeOff(const Engine::Sequence& sequence, float seconds);
  Engine::Tween Grow(float to, Engine::Ease ease) const;
  Engine::Tween Tilt(float degrees, float seconds) const;

  float duration = 0.25F;
  float scale = 1;
  float rotationAngle = 30;
  int rotationRepeat = 5;
  Engine::Vec3 appearPosition{0};
  Engine::Vec2 appearAncPosition{0};
  Engine::Vec2 disappearAncOffset{0, 50};
  bool hasFadeOffDisappear = true;
};

}  // namespace Korvalo::Systems::Feedbacks
