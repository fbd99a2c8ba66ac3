/*
 * Drives the timed speed and income offers through their buttons. An offer opens by the number of
 * presses or by play time, a click starts a video, and the finished video starts the effect, which
 * for income shows as a multiplier of 2 in MachineSystem. Remote values must be set before a
 * launch to decide what opens an offer. Populate points the speed and income handles at the
 * buttons it has just built.
 */
#include "framework/core/save/saver.h"
#include "game/machines/machine_system.h"
#include "game/rewarded_buttons/rewarded_panel.h"
#include "support/event_spy.h"
#include "support/publishing_test.h"

namespace Korvalo::Papermint::RewardedButtons {
namespace {

using Korvalo::Systems::Save::Saver;

class RewardedOfferTest : public Testing::PublishingTest {
 protected:
  void Populate(Engine::SceneObject& root) override {
    root.AddChild("Machines").Add<MachineSystem>();
    auto& panel = root.AddChild("Offers").Add<RewardedPanel>();
    panel.rewardedSpeedOfferButton = speed = AddOffer<RewardedSpeedOfferButton>(panel, "Speed");
    panel.rewardedIncomeOfferButton = income = AddOffer<RewardedIncomeOfferButton>(panel, "Income");
  }

  template <class Kind>
  static Kind& AddOffer(RewardedPanel& panel, const std::string& name) {
    Engine::SceneObject& object = panel.Owner().AddChild(name);
    object.Add<Saver>(name, "1");
    auto& button = object.Add<Kind>();
    button.secondText = AddLabel(object, "Seconds", {}, "", {});
    button.lockedText = AddLabel(object, "Opens", {}, "", {});
    button.fillDisableImage = AddImage(object, "Fill", {}, nullptr);
    // One object is both the draining fill and the cover whose activity IsUsable reads.
    button.disableImage = button.fillDisableImage->Owner();
    button.doubleText = object.AddChild("Double");
    return button;
  }

  void LaunchWithIncomeOfferOpen() {
    // With a count of 0 the income offer needs no press, so it can be clicked as soon as play
    // begins.
    remote->values = {{"incomeOfferButtonEnableMachineCount", 0}};
    LaunchToPlaying();
  }

  void WatchIncomeVideo() {
    income->_ClickOfferButton();
    adverts->FinishVideo();
  }

  void OpenPress() {
    // The event alone raises the count that the offers go by, so sending index 0 again still
    // counts as a further press.
    EventManager::Send(UnlockMachineEvent::Create(MachineType::Press, 0, noArm));
    RunFrames();
  }

  static bool IsUsable(const RewardedOfferButton& button) {
    return button.doubleText->IsActiveSelf() && !button.disableImage->IsActiveSelf();
  }
  /// What the button's tag reads, of the duration and the locked text.
  static std::string Tag(const RewardedOfferButton& button) {
    // The duration is looked at first, so it wins if both are active; an empty result means that
    // both are hidden.
    for (const auto& text : {button.secondText, button.lockedText}) {
      if (text->Owner().IsActiveSelf()) return text->text;
    }
    return "";
  }
  static float Multiplier() { return System<MachineSystem>().IncomeOfferMultiplier(); }

  Engine::Handle<RewardedOfferButton> speed;
  Engine::Handle<RewardedOfferButton> income;
};

TEST_F(RewardedOfferTest, OffersOpenAtTwoAndAtThreePresses) {
  LaunchToPlaying();
  OpenPress();
  // One press is too few, so the click must not reach the adverts.
  speed->_ClickOfferButton();
  EXPECT_EQ(adverts->videos, 0);
  OpenPress();
  EXPECT_TRUE(IsUsable(*speed));
  EXPECT_FALSE(IsUsable(*income));
  OpenPress();
  EXPECT_TRUE(IsUsable(*income));
}

TEST_F(RewardedOfferTest, ALockedOfferNamesThePressesThatOpenItInPlaceOfItsDuration) {
  LaunchToPlaying();
  OpenPress();
  EXPECT_EQ(Tag(*speed), "2 presses");
  EXPECT_EQ(Tag(*income), "3 presses");
  OpenPress();
  EXPECT_EQ(Tag(*speed), "60 秒");
  EXPECT_EQ(Tag(*income), "3 presses");
}

TEST_F(RewardedOfferTest,
       AnOfferThatOnlyPlayTimeOpensNamesNoTimeAndOnceOpenWaitsWithoutATimeInLaterRuns) {
  // Given a duration, a press count of 0 does not open the speed offer at once; 30 seconds of play
  // do. With no number of presses to name, its tag reads "Locked".
  remote->values = {{"speedOfferButtonEnableDuration", 30},
                    {"speedOfferButtonEnableMachineCount", 0},
                    {"incomeOfferButtonEnableMachineCount", 1}};
  LaunchToPlaying();
  EXPECT_EQ(Tag(*speed), "Locked");
  EXPECT_EQ(Tag(*income), "1 press");
  RunSeconds(30);
  ASSERT_TRUE(IsUsable(*speed));

  PauseAndRestart();
  LaunchToReady();
  EXPECT_FALSE(IsUsable(*speed));
  EXPECT_EQ(Tag(*speed), "");  // The padlock alone, until play begins and a video is ready.
  Tap();
  RunFrames();
  ASSERT_TRUE(IsUsable(*speed));
  EXPECT_EQ(Tag(*speed), "60 秒");
}

TEST_F(RewardedOfferTest, AnOfferThatPlayTimeHasOpenedOnlyWaitsForPlayAndAVideoInLaterRuns) {
  remote->values = {{"speedOfferButtonEnableDuration", 30}};
  LaunchToPlaying();
  RunSeconds(28);
  EXPECT_FALSE(IsUsable(*speed));
  RunSeconds(1);
  EXPECT_TRUE(IsUsable(*speed));

  PauseAndRestart();
  LaunchToReady();
  EXPECT_FALSE(IsUsable(*speed));
  adverts->ready = false;
  // Play begins with this tap, but the offer opened in the earlier run must still wait for a
  // video.
  Tap();
  RunFrames(5);
  EXPECT_FALSE(IsUsable(*speed));
  adverts->ready = true;
  RunFrames();
  EXPECT_TRUE(IsUsable(*speed));
  // No press was opened in this test, so the income offer stays locked while the earned one
  // returns.
  EXPECT_FALSE(IsUsable(*income));
}

TEST_F(RewardedOfferTest, EveryOfferLastsFifteenSecondsLongerUpToTwoMinutes) {
  LaunchWithIncomeOfferOpen();
  // The length grows by 15 after each full run; the second 120 shows that it stops there.
  for (const int seconds : {60, 75, 90, 105, 120, 120}) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(income->secondText->text, std::to_string(seconds) + " 秒");
    WatchIncomeVideo();
    RunSeconds(seconds * 0.8, 10);
    EXPECT_NEAR(income->fillDisableImage->fillAmount, 0.2, 0.001);
    // At 10 frames a second, 60 seconds are 600 frames: 480 have run, 119 follow here with the
    // effect still on, and the single frame after them ends it.
    RunFrames(seconds * 2 - 1, 10);
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_FALSE(IsUsable(*income));
    RunFrames(1, 10);
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_TRUE(IsUsable(*income));
  }
  // Lengthening one offer leaves the other at its own duration.
  EXPECT_EQ(speed->secondText->text, "60 秒");

  PauseAndRestart();
  Launch();
  EXPECT_EQ(income->secondText->text, "120 秒");
}

TEST_F(RewardedOfferTest, AnOfferEndsWithItsButtonAndIsNotLengthened) {
  LaunchWithIncomeOfferOpen();
  const Testing::EventSpy<RewardedIncomeOfferDisableEvent> ends;
  WatchIncomeVideo();
  RunSeconds(10);
  // Hiding the button ends the effect at 10 of 60 seconds.
  income->Owner().SetActive(false);
  EXPECT_EQ(Multiplier(), 1);

  income->Owner().SetActive(true);
  // Long enough for the rest of the offer to run out, had it resumed with the button. The length
  // stays at 60 and the button stays covered.
  RunSeconds(60, 10);
  EXPECT_EQ(income->secondText->text, "60 秒");
  EXPECT_EQ(income->fillDisableImage->fillAmount, 1);

  // The offer that was cut short left the button disabled, so it has to be enabled before the next
  // click.
  income->EnableButton();
  WatchIncomeVideo();
  ASSERT_EQ(Multiplier(), 2);
  income->Owner().DestroyNow();
  EXPECT_EQ(Multiplier(), 1);
  // One end came from hiding the button and one from destroying it; the 60 seconds in between
  // added none.
  EXPECT_EQ(ends.events.size(), 2U);
}

TEST_F(RewardedOfferTest, AButtonMayGoWhileItsVideoRunsOrItsPanelWaitsForIt) {
  LaunchWithIncomeOfferOpen();
  income->_ClickOfferButton();
  income->Owner().Destroy();
  speed->Owner().Destroy();
  // The panel runs for three frames without its buttons, one of which went during its video and
  // the other while still locked.
  RunFrames(3);
  adverts->FinishVideo();
  EXPECT_EQ(Multiplier(), 1);
}

TEST_F(RewardedOfferTest, AnEditorRunStartsTheOfferWithoutAVideo) {
  options.isEditor = true;
  // Begins a new run after isEditor is set, so that the offer starts on the click with no
  // FinishVideo.
  Restart();
  LaunchWithIncomeOfferOpen();
  income->_ClickOfferButton();
  EXPECT_EQ(Multiplier(), 2);
}

}  // namespace
}  // namespace Korvalo::Papermint::RewardedButtons
