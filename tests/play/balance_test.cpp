/*
 * Holds the game's tables of prices and values to a playable pace. One test lets a greedy player
 * play for twenty minutes and notes when each button was first bought; the others launch the game
 * and read the tables directly, for the order of their entries and for the values they begin with.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "content/factory/parts.h"
#include "drive/greedy_player.h"
#include "game/tables/bands_manager_upgrade_data.h"
#include "game/tables/menu_upgrade_button_data.h"
#include "game/tables/press_machine_data.h"
#include "support/play_test.h"

namespace Korvalo::Testing {
namespace {

using BalanceTest = PlayTest;

constexpr double minute = 60;

// Looks for a neighbouring pair that does not rise, so equal neighbours fail too: 1, 2, 2 is
// refused at its second pair. An empty table or one with a single value passes.
bool Rises(std::span<const float> values) {
  return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

TEST_F(BalanceTest, TheGreedyPlayerIsNeverKeptWaitingInTheFirstTwentyMinutes) {
  Start();
  Drive::GreedyPlayer player(game, 10);
  std::map<std::string, double> firstBought;
  while (player.SecondsPlayed() < 20 * minute) {
    ASSERT_LE(player.SecondsSincePurchase(), 45) << "at " << player.SecondsPlayed() << " s";
    if (const auto purchase = player.PlayOneSecond()) {
      // An entry that is already there is left alone, so a later purchase at the same button does
      // not replace the time of the first.
      firstBought.emplace(purchase->button, purchase->time);
    }
  }

  const std::map<std::string, double> deadlines = {{"Press0Unlock", 2},
                                                   {"Press1Unlock", 3 * minute},
                                                   {"Band1Unlock", 10 * minute},
                                                   {"Press2Unlock", 10 * minute}};
  for (const auto& [button, deadline] : deadlines) {
    // Has to come before the lookup below, which would insert a missing button at 0 s and so meet
    // its deadline.
    ASSERT_TRUE(firstBought.contains(button)) << button;
    EXPECT_LE(firstBought[button], deadline) << button;
  }
}

TEST_F(BalanceTest, EveryLevelCostsMoreAndGivesMoreThanTheLast) {
  Launch();
  const auto assets = Content::FactoryAssets::Load();
  EXPECT_TRUE(Rises(assets.parts->bandPrices->upgradeAmounts));
  for (const auto& table : {assets.offlineEarning, assets.qualityPaper, assets.sustainableMachines,
                            assets.armTweak, assets.betterMachineOil}) {
    EXPECT_TRUE(Rises(table->EarnUpgradeValues)) << table->file;
    EXPECT_TRUE(Rises(table->BuyButtonUpgradePriceValues)) << table->file;
  }
  for (const auto& press : assets.parts->presses) {
    SCOPED_TRACE(press->file);
    // The first amount is left out of the comparison; the table needs at least that one entry for
    // the subspan to be valid.
    EXPECT_TRUE(Rises(std::span(press->LevelUpgradeAmounts).subspan(1)));
    const std::vector<int>& intervals = press->PressFrequency;
    // Intervals have to shrink from level to level, so here a pair that stays equal or grows is
    // the failure.
    EXPECT_EQ(std::ranges::adjacent_find(intervals, std::less_equal()), intervals.end());
    EXPECT_GT(intervals.back(), assets.betterMachineOil->EarnUpgradeValues.back())
        << "With all the oil, the last level would change nothing.";
    for (const auto& arm : press->PrintMachineDatas) {
      EXPECT_TRUE(Rises(arm.PrintValues) && Rises(arm.UpgradeCosts));
    }
  }
}

TEST_F(BalanceTest, TheMenuTablesBeginAtTheValuesOfANewGame) {
  Launch();
  const auto assets = Content::FactoryAssets::Load();
  EXPECT_EQ(Saved<double>("Korva.BandSystem.MoneySpawnValue"),
            assets.qualityPaper->EarnUpgradeValues.front());
  EXPECT_EQ(Saved<double>("Korva.OfflineEarningSaverKey.EarningValue"),
            assets.offlineEarning->EarnUpgradeValues.front());
}

}  // namespace
}  // namespace Korvalo::Testing
