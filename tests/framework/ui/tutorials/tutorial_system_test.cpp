/*
 * Steps the tutorial hands through fading in, looping their gesture and being hidden by a touch,
 * and checks that they return to the pool as new. The fixture registers a template for each of the
 * three hands, with images built transparent so that a fade-in can be seen. Show stops as the
 * fade-in begins and Play as the gesture begins, so the times in the tests count from those
 * points. Touches are sent as events, without the input system.
 */
#include "framework/ui/tutorials/tutorial_system.h"

#include "framework/ui/tutorials/hand_tutorials.h"
#include "support/event_spy.h"
#include "support/screen_test.h"

namespace Korvalo::Systems::Tutorials {
namespace {

using Engine::Vec2;
using Testing::IsNear;

void AddHand(BaseHandTutorial& hand) {
  hand.handImage = Engine::AddImage(hand.Owner(), "Hand", {}, nullptr, {1, 1, 1, 0});
  hand.handRectTransform = hand.handImage->GetRectTransform();
}

void AddHandAndRing(TapHandTutorial& hand) {
  AddHand(hand);
  hand.tapImage = Engine::AddImage(hand.Owner(), "Ring", {}, nullptr, {1, 1, 1, 0});
  hand.tapRectTransform = hand.tapImage->GetRectTransform();
}

void AddAnimatedHand(EightSlideHandTutorial& hand) {
  AddHand(hand);
  const auto clip = std::make_shared<Engine::AnimationClip>();
  // The keys are pairs of time and x over one second; the duration below stretches them to two.
  clip->x = {{0, 0}, {0.25F, 100}, {0.75F, -100}, {1, 0}};
  hand.handImage->Owner().Add<Engine::Animator>().clips["Hand"] = clip;
  hand.duration = 2;
}

class TutorialTest : public Testing::ScreenTest {
 protected:
  TutorialTest() {
    tutorials->handTutorialTemplates = {
        Engine::Template::Of<TapHandTutorial>("Tap", AddHandAndRing),
        Engine::Template::Of<SwipeHandTutorial>("Swipe", AddHand),
        Engine::Template::Of<EightSlideHandTutorial>("Eight", AddAnimatedHand)};
  }

  /// Returns as the hand starts to fade in.
  template <class Hand>
  Hand& Show() {
    Hand& hand = *tutorials->ForceGet<Hand>();
    hand.Appear();
    // The limit of ten frames keeps a hand that never becomes visible from hanging the test.
    for (int i = 0; i < 10 && !hand.IsVisible(); ++i) RunFrames();
    return hand;
  }

  /// Returns as the gesture starts.
  template <class Hand>
  Hand& Play() {
    Hand& hand = Show<Hand>();
    RunFrames(10);
    return hand;
  }

  void TouchAndWait() {
    EventManager::Send(Input::Events::PointerDownEvent::Create({}));
    // Long enough for a hand that accepts the touch to fade out and be put away.
    RunSeconds(0.3);
  }

  static float X(const BaseHandTutorial& hand) {
    return hand.handRectTransform->AnchoredPosition().x;
  }
  static float ScaleOf(const Engine::RectTransform& rect) {
    return rect.GetTransform().LocalScale().x;
  }

  SystemRef<TutorialSystem> tutorials;
};

TEST_F(TutorialTest, TheSwipeLoopsUntilATouchAndThenComesBackFromThePoolAsNew) {
  const Testing::EventSpy<TutorialAppearingCompletedEvent> appeared;
  auto& hand = Play<SwipeHandTutorial>();
  EXPECT_EQ(hand.Owner().Parent(), safeArea.Get());
  EXPECT_EQ(appeared.events.size(), 1);
  EXPECT_EQ(hand.GetCanvasGroup().alpha, 1);
  // The waits add up to 0.5, 1.5, 2.5 and 3.5 seconds, so the hand is at the same two places again
  // after two seconds.
  const std::vector<std::pair<double, float>> turns{{0.5, 200}, {1, -160}, {1, 200}, {1, -160}};
  for (const auto& [seconds, x] : turns) {
    RunSeconds(seconds);
    EXPECT_NEAR(X(hand), x, 1);
  }
  EXPECT_EQ(hand.handImage->Alpha(), 1);

  TouchAndWait();
  EXPECT_FALSE(hand.Owner().IsActiveSelf());
  EXPECT_EQ(&Show<SwipeHandTutorial>(), &hand);
  // The hand was put away in mid-swipe, so its position must have been reset for reuse.
  EXPECT_EQ(X(hand), 0);
}

TEST_F(TutorialTest, ATouchIsIgnoredWhileTheHandAppearsButNotWhileItFadesIn) {
  auto& hand = *tutorials->ForceGet<SwipeHandTutorial>();
  hand.Appear();
  // This touch comes before the hand is visible and is ignored; the next one, after the wait,
  // hides it.
  TouchAndWait();
  EXPECT_TRUE(hand.IsVisible());
  TouchAndWait();

  Show<SwipeHandTutorial>();
  TouchAndWait();
  EXPECT_FALSE(hand.Owner().IsActiveSelf());
}

TEST_F(TutorialTest, HidingAsTheFadeInEndsIsNotUndoneByTheLoopsStart) {
  auto& hand = Show<SwipeHandTutorial>();
  // Stops two frames short of the ten that Play waits for, so the hide overlaps the moment when
  // the loop would start.
  RunFrames(8);
  tutorials->Hide<SwipeHandTutorial>();
  RunSeconds(0.3);
  EXPECT_FALSE(hand.Owner().IsActiveSelf());
}

TEST_F(TutorialTest, AVisibleHandOutlastsALevelLoadAndIsDeafDuringIt) {
  auto& hand = Play<SwipeHandTutorial>();
  EventManager::Send(Levels::Events::LevelUnloadedEvent::Create());
  // Between unloading and loading, a touch does not reach the hand, which is why it is still there
  // below.
  TouchAndWait();
  EventManager::Send(Levels::Events::LevelLoadedEvent::Create(nullptr, nullptr));
  EXPECT_TRUE(hand.IsVisible());
  EXPECT_EQ(tutorials->ForceGet<SwipeHandTutorial>(), &hand);

  TouchAndWait();
  // Once put away, the hand no longer sits under the safe area.
  EXPECT_TRUE(safeArea->Children().empty());
}

TEST_F(TutorialTest, TheTapPressesSpreadsItsRingAndPausesBetweenLoops) {
  auto& hand = Play<TapHandTutorial>();
  for (int loop = 0; loop < 2; ++loop) {
    RunSeconds(1.1);
    EXPECT_NEAR(ScaleOf(*hand.handRectTransform), 0.8F, 0.01F);
    EXPECT_EQ(ScaleOf(*hand.tapRectTransform), 0);
    RunSeconds(0.8);
    EXPECT_NEAR(ScaleOf(*hand.tapRectTransform), 1, 0.02F);
    EXPECT_EQ(hand.tapImage->Alpha(), 1);
    RunSeconds(0.8);
    // Alpha is not negative, so a sum of 0 means that both images are invisible.
    EXPECT_EQ(hand.handImage->Alpha() + hand.tapImage->Alpha(), 0);
    // Completes a loop of 1.1 + 0.8 + 0.8 + 0.2 = 2.9 seconds, so that the second pass samples the
    // same moments as the first.
    RunSeconds(0.2);
  }
}

TEST_F(TutorialTest, TheEightPlaysItsClipOncePerDurationAndGoesBackWhenHidden) {
  auto& hand = Play<EightSlideHandTutorial>();
  RunSeconds(2.5);
  // With a duration of 2, 2.5 seconds is 0.5 into the second round. That is 0.25 in the clip's own
  // time, where x is 100.
  EXPECT_NEAR(X(hand), 100, 1);
  EXPECT_EQ(hand.handImage->Alpha(), 1);

  TouchAndWait();
  EXPECT_THAT(hand.handRectTransform->AnchoredPosition(), IsNear(Vec2(0)));
}

TEST_F(TutorialTest, AMissingTemplateIsAnErrorAndYieldsNone) {
  tutorials->handTutorialTemplates.clear();
  EXPECT_EQ(tutorials->ForceGet<SwipeHandTutorial>(), nullptr);
  EXPECT_THAT(TakeProblems(), ::testing::ElementsAre(::testing::StartsWith("Hand tutorial")));
}

}  // namespace
}  // namespace Korvalo::Systems::Tutorials
