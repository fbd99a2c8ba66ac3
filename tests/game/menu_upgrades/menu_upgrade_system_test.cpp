/*
 * Checks when the upgrade system reports an affordable step, and how a saved step survives a
 * change in the length of its table.
 */
#include "support/small_factory_test.h"

namespace Korvalo::Papermint::MenuUpgrades {
namespace {

class MenuUpgradeSystemTest : public SmallFactoryTest {
 protected:
  static MenuUpgradeSystem& Menu() { return System<MenuUpgradeSystem>(); }
};

TEST_F(MenuUpgradeSystemTest, ReportsAnAffordableStepUntilNoneIsLeft) {
  Launch();
  SetMoney(699);
  EXPECT_FALSE(Menu().Check());

  SetMoney(700);
  for (const auto increase :
       {&MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_OfflineEarning,
        &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_QualityPaper,
        &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_ArmTweak,
        &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_BetterMachineOil,
        &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_SustainableMachines}) {
    (Menu().*increase)();
    // Upgrades later in the list can still account for this result. For the last one it depends on
    // that upgrade's own second step.
    EXPECT_TRUE(Menu().Check());
    (Menu().*increase)();
  }
  EXPECT_FALSE(Menu().Check());
}

TEST_F(MenuUpgradeSystemTest, AStepBeyondItsTableCountsAsTheLastAndIsNotLost) {
  Launch();
  Menu().IncreaseMenuUpgradeButtonIndex_ArmTweak();
  Menu().IncreaseMenuUpgradeButtonIndex_ArmTweak();

  // Two entries make 1 the highest index, so the saved step 2 must read as 1, with the value 2.
  const auto original = std::exchange(tables.percentages, tables.NewMenuTable({1, 2}));
  Relaunch();
  EXPECT_EQ(Menu().ArmTweak_ButtonIndex(), 1);
  EXPECT_EQ(Menu().ArmTweak_IncreaseValue(), 2);
  EXPECT_EQ(Menu().SustainableMachines_DecreaseValue(), 1);

  tables.percentages = original;
  Relaunch();
  // Getting 35 again shows that the saved step was still 2: the shorter table limited what was
  // read without overwriting it.
  EXPECT_EQ(Menu().ArmTweak_IncreaseValue(), 35);
}

}  // namespace
}  // namespace Korvalo::Papermint::MenuUpgrades
