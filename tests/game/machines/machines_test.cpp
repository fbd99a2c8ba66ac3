/*
 * Checks when presses stamp, what their arms print, and how both reach the money, the sheet's
 * label and the income display. Purchases and offers are sent as events to a launched level, and
 * the outcome is read after a number of ticks of 0.4 s. Table values have to be set before
 * Launch().
 */
#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

using MenuUpgrades::MenuUpgradeSystem;
using ::testing::DoubleNear;
using ::testing::ElementsAre;

class MachinesTest : public SmallFactoryTest {
 protected:
  void BuyOil() {
    // The step is raised before the event goes out, so that listeners reading the system's value
    // find the new one.
    System<MenuUpgradeSystem>().IncreaseMenuUpgradeButtonIndex_BetterMachineOil();
    Send<MenuUpgrades::BetterMachineOilUpgradeEvent>();
  }
  void BuyArmTweak() {
    System<MenuUpgradeSystem>().IncreaseMenuUpgradeButtonIndex_ArmTweak();
    Send<MenuUpgrades::ArmTweakUpgradeEvent>();
  }

  /// In ticks from the next one, which starts a stroke if the interval has just changed.
  std::vector<double> StampsWithin(int ticks) {
    const Engine::Object listener;
    std::optional<double> start;
    std::vector<double> stamps;
    const auto now = [&] { return App().GetTime().Game() / tick; };
    // Only the first tick sets the start; later ones keep it. A stamp before that tick would make
    // start.value() throw.
    System<BandSystem>().addItemAction.Add(listener, [&] { start = start.value_or(now()); });
    FirstPress().pressAction.Add(listener, [&] {
      EXPECT_LT(FirstPress().handle->LocalPosition().y, 0.1F);
      stamps.push_back(now() - start.value());
    });
    while (!start) RunFrames();
    // The extra half tick keeps a stamp due exactly on the last tick inside the window and the
    // following one outside.
    RunSeconds((ticks + 0.5) * tick);
    return stamps;
  }
};

TEST_F(MachinesTest, OddStrokesLandAtTheirEndAndEvenOnesInTheirMiddle) {
  tables.presses[0]->PressFrequency[0] = 5;
  Launch();
  Buy({"Press0Unlock"});
  const auto at = [](double ticks) { return DoubleNear(ticks, 0.05); };

  BuyOil();  // 1.9 counts as 1.
  // The interval is 5 - 1 = 4 ticks, and an even stroke stamps at its middle: 2, then 4 + 2 = 6.
  EXPECT_THAT(StampsWithin(8), ElementsAre(at(2), at(6)));
  BuyOil();  // Far more than the interval.
  // The interval does not drop below one tick, an odd stroke that stamps at its end.
  EXPECT_THAT(StampsWithin(3), ElementsAre(at(1), at(2), at(3)));
}

TEST_F(MachinesTest, UpgradesBoughtWhileAMachineWasLockedApplyToIt) {
  Launch();
  BuyOil();
  BuyArmTweak();
  System<MenuUpgradeSystem>().IncreaseMenuUpgradeButtonIndex_SustainableMachines();
  Send<MenuUpgrades::SustainableMachinesUpgradeEvent>();

  // The upgrade events went out before this machine was unlocked, so it must fetch the current
  // values itself.
  Buy({"Press0Unlock"});
  EXPECT_EQ(FirstPress().Frequency(), 2);
  EXPECT_EQ(Price("Press0Arm0Unlock"), 38);
  Buy({"Press0Arm0Unlock"});
  EXPECT_EQ(FirstArm().PrintValue(), 12);
  EXPECT_EQ(Price("Press0Arm0Upgrade"), 188);

  BuyArmTweak();
  // This time the arm is already in place, and its label has to follow the event.
  EXPECT_EQ(FirstArm().text->text, "14");
}

TEST_F(MachinesTest, ASheetCollectsEveryPrintOnceWhileTheOfferDoublesTheCredit) {
  tables.sheetValue = 3;
  for (const auto& press : tables.presses) press->PressFrequency[0] = 1;
  Launch();
  Buy({"Press0Unlock", "Press1Unlock", "Press0Arm0Unlock", "Press1Arm0Unlock"});
  Send<RewardedButtons::RewardedIncomeOfferEnableEvent>();
  // Fills the band, so that the sheet cut next has passed under both presses.
  RunSeconds(10 * tick);

  const Testing::EventSpy<MoneyPapers::MoneyPaperCutEvent> cuts;
  SetMoney(0);
  RunSeconds(tick);
  ASSERT_EQ(cuts.events.size(), 1);
  const MoneyPapers::MoneyPaper& sheet = *cuts.events[0].moneyPaper;
  // The sheet's 3 plus 10 from each of two arms. The income offer doubles the money to 46 but
  // leaves the printed amount alone.
  EXPECT_EQ(sheet.text->text, "23");
  EXPECT_EQ(sheet.Owner().Require<Engine::MeshRenderer>().material,
            tables.looks->UpgradeDatas()[2].material);
  EXPECT_EQ(Money(), 46);

  Send<RewardedButtons::RewardedIncomeOfferDisableEvent>();
  FirstArm().SetTransparent();
  RunSeconds(tick);
  // A transparent arm prints nothing, which leaves 3 + 10, credited once now that the offer is
  // over.
  EXPECT_EQ(Money(), 46 + 13);
}

TEST_F(MachinesTest, AStampOverAnEmptySlotPaysNothing) {
  Launch();
  Get<MoneyPapers::PaperSpawner>("Band0Spawner").SetEnabled(false);
  Buy({"Press0Unlock", "Press0Arm0Unlock"});
  RunSeconds(10 * tick);
  EXPECT_EQ(Money(), 0);
}

TEST_F(MachinesTest, TheDisplayFollowsPurchasesOffersAndReloads) {
  tables.sheetValue = 1;
  tables.presses[0]->PressFrequency[0] = 2;
  Launch();
  const auto shown = [&] {
    RunFrames(2);
    return Get<Engine::Text>("Income").text;
  };
  EXPECT_EQ(shown(), "2.5/秒");
  Buy({"Press0Unlock"});
  // A press without an arm prints nothing, so the rate stays at 1 per 0.4 s.
  EXPECT_EQ(shown(), "2.5/秒");
  Buy({"Press0Arm0Unlock"});
  // The arm adds 10 every two ticks: (1 + 5) / 0.4 = 15. Both offers together then make it four
  // times as much.
  EXPECT_EQ(shown(), "15/秒");

  Send<RewardedButtons::RewardedSpeedOfferEnableEvent>();
  Send<RewardedButtons::RewardedIncomeOfferEnableEvent>();
  EXPECT_EQ(shown(), "60/秒");
  Send<RewardedButtons::RewardedSpeedOfferDisableEvent>();
  // The badge has to stay for as long as one of the two offers runs.
  EXPECT_TRUE(IsShown("Badge"));
  Send<RewardedButtons::RewardedIncomeOfferDisableEvent>();
  EXPECT_FALSE(IsShown("Badge"));

  Relaunch();
  EXPECT_EQ(shown(), "15/秒");
}

}  // namespace
}  // namespace Korvalo::Papermint
