/*
 * Animates a pop-in: it grows, swings, then fades off or shrinks. OnPreAppear places the window,
 * AppearProgress waits for the sequence from Play, and OnAppearingComplete returns the object to
 * its pool. Tweens use content as their id, so killing by it stops the whole animation.
 */
#include "framework/ui/feedback/base_feedback.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Feedbacks {
namespace {

constexpr float growSeconds = 0.25F;
constexpr float firstTiltDelay = 0.1F;
constexpr float fadeSecondsAfterSwings = 0.5F;

}  // namespace

void BaseFeedback::Initialize() {
  SetDefaults();
  isInitialized = true;
}

void BaseFeedback::OnPreAppear() {
  Tweens().Kill(*content);
  // Chooses the side of the first tilt at random; the size of the angle stays the same.
  if (App().GetRandom().CoinFlip()) rotationAngle = -rotationAngle;

  GetRectTransform().PlaceOver(appearPosition);
  // Read after PlaceOver, because the drift target is measured from the new position.
  appearAncPosition = GetRectTransform().AnchoredPosition();
}

Engine::Routine BaseFeedback::AppearProgress() { co_await Play().WaitForCompletion(); }

void BaseFeedback::OnAppearingComplete() { App().GetPools().Despawn(Owner()); }

void BaseFeedback::SetDefaults() {
  GetCanvasGroup().alpha = 1;
  content->GetTransform().SetLocalScale(Engine::Vec3(0));
}

void BaseFeedback::Reset() {
  // Stops the tweens before the defaults are set, so none can overwrite them. Duration, angle and
  // the other settings are not reset here.
  Tweens().Kill(*content);
  SetDefaults();
}

Engine::Sequence BaseFeedback::Play() {
  // At least one swing, which avoids dividing by zero.
  const int swings = std::max(rotationRepeat, 1);
  const float step = duration / static_cast<float>(swings);
  const Engine::Sequence sequence = Tweens().NewSequence(*content);
  sequence.Append(Grow(scale, Engine::Ease::OutBack))
      .Join(Tilt(rotationAngle, step / 2).SetDelay(firstTiltDelay))
      .Append(Tilt(-rotationAngle, step).SetLoops(swings, Engine::LoopType::Yoyo));
  if (hasFadeOffDisappear) {
    // Joined to the swings, so both start together; the defaults give 0.05 * 5 + 0.5 = 0.75
    // seconds.
    FadeOff(sequence, step * static_cast<float>(rotationRepeat) + fadeSecondsAfterSwings);
  } else {
    // Straightens up first, then shrinks to nothing.
    sequence.Append(Tilt(0, step / 2)).Append(Grow(0, Engine::Ease::InBack));
  }
  return sequence;
}

void BaseFeedback::FadeOff(const Engine::Sequence& sequence, float seconds) {
  using Engine::CanvasGroup;
  using Engine::RectTransform;
  const Engine::Tween drift =
      Tweens().To<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
          *content, DisappearAncPosition(), seconds);
  sequence.Join(drift.SetEase(Engine::Ease::OutSine))
      .Join(Tweens().To<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(GetCanvasGroup(), 0, seconds));
}

Engine::Tween BaseFeedback::Grow(float to, Engine::Ease ease) const {
  return Tweens().Scale(content->GetTransform(), Engine::Vec3(to), growSeconds).SetEase(ease);
}

Engine::Tween BaseFeedback::Tilt(float degrees, float seconds) const {
  return Tweens()
      .LocalRotate(content->GetTransform(), {0, 0, degrees}, seconds)
      .SetEase(Engine::Ease::InOutSine);
}

}  // namespace Korvalo::Systems::Feedbacks
