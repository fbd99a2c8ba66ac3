/*
 * Checks what the player is paid for time away from the game. The fixture launches a first run;
 * ComeBackAfter then ends it, moves the test clock and launches the next, so one test can chain
 * several absences. The outcome is read from the pop-up, if one opened, or from the gold.
 */
#include "game/offline_earning/offline_earning_panel.h"
#include "game/offline_earning/offline_earning_pop_up.h"
#include "game/offline_earning/offline_earning_system.h"
#include "support/event_spy.h"
#include "support/publishing_test.h"

namespace Korvalo::Papermint::OfflineEarning {
namespace {

class OfflineEarningTest : public Testing::PublishingTest {
 protected:
  OfflineEarningTest() {
    popupTemplates = {PlainPopUp<OfflineEarningPopUp>([](auto& popUp, Engine::SceneObject& panel) {
      popUp.earnValueText = AddLabel(panel, "Amount", {}, "", {});
      popUp.claimButtonText = AddLabel(panel, "Claim", {}, "", {});
    })};
    // A virtual call reaches this class's Populate only once the base constructors are done, so
    // the launch belongs in this body.
    LaunchToPlaying();
  }

  void Populate(Engine::SceneObject& root) override {
    root.AddChild("Offline").Add<OfflineEarningSystem>().CurrecySecondValue = 2;
    root.AddChild("Panel").Add<OfflineEarningPanel>();
  }

  void ComeBackAfter(double minutes) {
    PauseAndRestart();
    clock->Advance(minutes * 60);
    LaunchToPlaying();
  }

  OfflineEarningPopUp* PopUp() { return App().Scenes().Find<OfflineEarningPopUp>(); }
  float Offered() { return PopUp() ? PopUp()->Amount() : 0; }
};

TEST_F(OfflineEarningTest, PaysForWholeMinutesFromFiveUpToFourHours) {
  EXPECT_FALSE(PopUp()) << "A new game has not been away.";
  const std::pair<double, float> cases[] = {{4.99, 0},   {5, 25},     {60.9, 300},
                                            {240, 1200}, {300, 1200}, {-600, 0}};
  // The cases follow one another in the same game. 5 minutes pay 25, not the 45 of nine whole
  // minutes, so the 4.99 before them were dropped; 60.9 count as 60 at 5 each.
  for (const auto& [minutes, payout] : cases) {
    ComeBackAfter(minutes);
    EXPECT_EQ(Offered(), payout) << minutes;
    EXPECT_EQ(PopUp() != nullptr, payout > 0) << minutes;
  }
}

TEST_F(OfflineEarningTest, AnUpgradedValueIsKept) {
  EventManager::Send(MenuUpgrades::UpgradeMaxOfflineEarningEvent::Create(900));
  ComeBackAfter(60);
  ASSERT_TRUE(PopUp());
  // After the upgrade 60 minutes pay 7.5 each instead of 5.
  EXPECT_EQ(PopUp()->claimButtonText->text, "GET ONLY $450");
}

TEST_F(OfflineEarningTest, AnAbsenceThatCouldNotBeOfferedIsCountedAgainAtTheNextStart) {
  adverts->ready = false;
  ComeBackAfter(200);
  EXPECT_FALSE(PopUp());

  ComeBackAfter(100);
  const Testing::EventSpy<ShowOfflineEarningPopUpEvent> spy;
  adverts->ready = true;
  RunFrames(3);
  // 200 and 100 minutes add up to 300, of which 240 are paid at 5 each, while the event still
  // reports 300.
  EXPECT_EQ(Offered(), 1200);
  ASSERT_EQ(spy.events.size(), 1U);
  EXPECT_EQ(spy.events[0].Hours, 300);
}

TEST_F(OfflineEarningTest, PaysOnceHoweverOftenItIsClaimed) {
  ComeBackAfter(60);
  ASSERT_TRUE(PopUp());
  PopUp()->_RewardClaimButton();
  // This plain claim, made while the video runs, pays 60 times 5; the video finishing later adds
  // nothing.
  PopUp()->_ClaimButton();
  PopUp()->_ClaimButton();
  PopUp()->_RewardClaimButton();
  adverts->FinishVideo();
  RunSeconds(1);
  EXPECT_FALSE(PopUp());
  adverts->FinishVideo();

  EXPECT_EQ(Gold().Currency(), 300);
  EXPECT_EQ(adverts->videos, 1);
}

TEST_F(OfflineEarningTest, ClosingByTheBackgroundForfeitsTheAbsence) {
  ComeBackAfter(60);
  RunSeconds(1);
  ASSERT_TRUE(PopUp());
  Tap({20, 20});
  RunSeconds(1);
  EXPECT_FALSE(PopUp());
  // One minute is too short to pay by itself, so a pop-up here could only come from the forfeited
  // hour.
  ComeBackAfter(1);
  EXPECT_FALSE(PopUp());
  EXPECT_EQ(Gold().Currency(), 0);
}

TEST_F(OfflineEarningTest, AnEditorRunPaysFiveFoldWithoutAVideo) {
  options.isEditor = true;
  ComeBackAfter(60);
  ASSERT_TRUE(PopUp());
  PopUp()->_RewardClaimButton();
  EXPECT_EQ(Gold().Currency(), 1500);
}

}  // namespace
}  // namespace Korvalo::Papermint::OfflineEarning
