#pragma once

#include "engine/ui/animator.h"
#include "framework/ui/tutorials/base_hand_tutorial.h"

namespace Korvalo::Systems::Tutorials {

/// Swings from side to side without a pause.
class SwipeHandTutorial final : public BaseHandTutorial {
 public:
  /// Anchored positions of the hand.
  Engine::Vec2 rightTo{200, 0};
  Engine::Vec2 leftTo{-160, 0};

 private:
  void SetDefaults() override;
  void PlayTutorialAnimation(bool isFirst) override;
};

/// Presses down and lifts, while a ring spreads under the finger.
class TapHandTutorial final : public BaseHandTutorial {
 public:
  Engine::Handle<Engine::RectTransform> tapRectTransform;
  Engine::Handle<Engine::Image> tapImage;

 private:
  void SetDefaults() override;
  void PlayTutorialAnimation(bool isFirst) override;

  void HideRing() const;
};

/// Traces a figure of eight: the clip "Hand" of an animator below it, authored one second long.
class EightSlideHandTutorial final : public BaseHandTutorial {
 private:
  void SetDefaults() override;
  void PlayTutorialAnimation(bool isFirst) override;

  Engine::Animator& GetAnimator();

  Engine::Handle<Engine::Animator> animator;
};

}  // namespace Korvalo::Systems::Tutorials
