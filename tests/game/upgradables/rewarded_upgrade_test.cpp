/*
 * Checks the arm upgrade that a rewarded video gives in place of money. The offer appears after
 * about five seconds in which the next level was too expensive, provided a video is ready, and
 * goes once the money suffices. SwitchedAdverts shows nothing itself; Watch clicks the offer and
 * then reports the result that a test wants.
 */
#include "framework/publishing/events/advert_events.h"
#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

struct SwitchedAdverts final : Engine::NoAdverts {
  bool IsRewardedVideoAvailable() const override { return isReady; }
  void ShowRewardedVideo() override { ++videosShown; }

  bool isReady = true;
  int videosShown = 0;
};

class RewardedUpgradeTest : public SmallFactoryTest {
 protected:
  RewardedUpgradeTest() {
    services.adverts = adverts;
    // Restarts after the service is replaced, so that the app runs with these adverts.
    Restart();
    Launch();
    // Earnings would otherwise lift the money past the price and end the offer.
    Get<MoneyPapers::PaperSpawner>("Band0Spawner").SetEnabled(false);
    Buy({"Press0Unlock", "Press0Arm0Unlock"});
  }

  void Watch(Engine::RewardedResult result) {
    Click("Press0Arm0Rewarded");
    adverts->rewardedResult.Invoke(result);
    RunFrames();
  }

  const std::shared_ptr<SwitchedAdverts> adverts = std::make_shared<SwitchedAdverts>();
};

TEST_F(RewardedUpgradeTest, AVideoBuysTheLevelThatThePlayerCannotAfford) {
  RunSeconds(6);
  EXPECT_FALSE(IsShown("Press0Arm0Rewarded"));
  Buy({"Press0Arm0Upgrade"});
  // One short of the 400 that the second upgrade costs.
  SetMoney(399);
  RunSeconds(4.5);
  EXPECT_FALSE(IsShown("Press0Arm0Rewarded"));
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown("Press0Arm0Upgrade"));

  Watch(Engine::RewardedResult::Skipped);
  EXPECT_EQ(FirstArm().PrintValue(), 20);
  Watch(Engine::RewardedResult::Finished);
  // The skipped video counts as shown too, but gave no level.
  EXPECT_EQ(adverts->videosShown, 2);
  EXPECT_EQ(FirstArm().PrintValue(), 30);
  EXPECT_EQ(Money(), 399);
  EXPECT_FALSE(IsShown("Press0Arm0Shop"));
}

TEST_F(RewardedUpgradeTest, TheOfferWaitsForAVideoAndEndsWhenTheLevelIsAffordable) {
  adverts->isReady = false;
  Buy({"Press0Arm0Upgrade"});
  RunSeconds(8);
  EXPECT_FALSE(IsShown("Press0Arm0Rewarded"));
  adverts->isReady = true;
  // The waiting time is already over, so the offer needs no further five seconds.
  RunFrames(2);
  EXPECT_TRUE(IsShown("Press0Arm0Rewarded"));

  SetMoney(400);
  EXPECT_FALSE(IsShown("Press0Arm0Rewarded"));
  EXPECT_TRUE(IsShown("Press0Arm0Upgrade"));
}

TEST_F(RewardedUpgradeTest, AtMostTwoArmsMakeAnOfferAtOnce) {
  // A price of 1e9 keeps the last level out of reach for all three arms, so the third lacks an
  // offer purely because two are showing.
  for (auto& arm : tables.presses[0]->PrintMachineDatas) arm.UpgradeCosts[2] = 1e9F;
  Relaunch();
  Buy({"Band1Unlock", "Band2Unlock", "Press0Arm1Unlock", "Press0Arm2Unlock", "Press0Arm0Upgrade",
       "Press0Arm1Upgrade", "Press0Arm2Upgrade"});
  RunSeconds(6);
  EXPECT_TRUE(IsShown("Press0Arm0Rewarded"));
  EXPECT_TRUE(IsShown("Press0Arm1Rewarded"));
  EXPECT_TRUE(IsShown("Press0Arm2Upgrade"));
}

}  // namespace
}  // namespace Korvalo::Papermint
