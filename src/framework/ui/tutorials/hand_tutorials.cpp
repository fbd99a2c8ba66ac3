/*
 * Supplies three gestures for the hand hint: a swipe, a tap with a ring, and a slide driven by an
 * animator. The swipe and the tap build a sequence with NewLoop, which calls PlayTutorialAnimation
 * again at its end; the slide only triggers its animator. Each kills the old tweens first, because
 * a new loop carries the same id and would die with them.
 */
#include "framework/ui/tutorials/hand_tutorials.h"

#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Tutorials {

void SwipeHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  handRectTransform->SetAnchoredPosition({0, 0});
}

void SwipeHandTutorial::PlayTutorialAnimation(bool isFirst) {
  KillTweens();
  Engine::RectTransform& hand = *handRectTransform;
  const Engine::Sequence loop = NewLoop();
  if (isFirst) {
    hand.SetAnchoredPosition({0, 0});
    // With duration 1 the first loop takes 0.5 + 1 = 1.5 seconds, the 0.15-second fade running
    // beside the slide; later loops take 2.
    loop.Append(Fade(*handImage, 1, fadeSeconds)).Join(Slide(hand, rightTo, duration * 0.5F));
  } else {
    loop.Append(Slide(hand, rightTo, duration));
  }
  loop.Append(Slide(hand, leftTo, duration));
}

void TapHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  HideRing();
}

void TapHandTutorial::PlayTutorialAnimation(bool isFirst) {
  constexpr float pressedScale = 0.8F;
  constexpr float ringShareOfStep = 0.8F;
  static constexpr float fadeOutSeconds = 0.25F;
  const auto scale = [this](const Engine::RectTransform& rect, float to, float seconds) {
    return Tweens().Scale(rect.GetTransform(), Engine::Vec3(to), seconds).SetEase(ease);
  };
  // The ring's fades run outside the loop's sequence, but Fade gives them the hand's id, so
  // KillTweens still stops them.
  const auto fadeRingIn = [this] { Fade(*tapImage, 1, fadeSeconds); };
  const auto fadeRingOut = [this] { Fade(*tapImage, 0, fadeOutSeconds); };

  KillTweens();
  HideRing();
  const Engine::Sequence loop = NewLoop();
  if (!isFirst) {
    // This slide also serves as the pause between loops.
    loop.Append(
        Slide(GetRectTransform(), {0, 0}, delayBetweenLoops).SetEase(Engine::Ease::OutQuad));
  }
  loop.Append(Fade(*handImage, 1, fadeSeconds))
      .Append(scale(*handRectTransform, pressedScale, duration).OnComplete(fadeRingIn))
      .Append(scale(*handRectTransform, 1, duration))
      .Join(scale(*tapRectTransform, 1, duration * ringShareOfStep).OnComplete(fadeRingOut))
      .Append(Fade(*handImage, 0, fadeOutSeconds));
}

void TapHandTutorial::HideRing() const {
  tapRectTransform->GetTransform().SetLocalScale(Engine::Vec3(0));
}

void EightSlideHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  GetAnimator().WriteDefaultValues();
}

void EightSlideHandTutorial::PlayTutorialAnimation(bool /*isFirst*/) {
  KillTweens();
  handImage->SetAlpha(1);
  GetAnimator().SetTrigger("Hand");
  // A duration of 2 plays at half speed; it must not be 0.
  GetAnimator().speed = 1 / duration;
}

Engine::Animator& EightSlideHandTutorial::GetAnimator() {
  // Looked up on first use and then kept; a child must carry an animator.
  if (!animator) animator = Owner().GetInChildren<Engine::Animator>();
  return *animator;
}

}  // namespace Korvalo::Systems::Tutorials
