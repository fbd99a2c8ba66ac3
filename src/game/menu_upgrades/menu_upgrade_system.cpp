/*
 * Works out which step each upgrade has reached and whether the currency covers a next one. Saved
 * indices are kept raw and brought into the table's range whenever they are read.
 */
#include "game/menu_upgrades/menu_upgrade_system.h"

#include "game/tables/table_math.h"

namespace Korvalo::Papermint::MenuUpgrades {

bool MenuUpgradeSystem::Check() const {
  const double amount = currency->Currency();
  return Enable_Upgrade(offlineEarning, amount) || Enable_Upgrade(qualityPaper, amount) ||
         Enable_Upgrade(armTweak, amount) || Enable_Upgrade(betterMachineOil, amount) ||
         Enable_Upgrade(sustainableMachines, amount);
}

int MenuUpgradeSystem::Upgrade::Step() const {
  // With 5 values, a saved 9 reads as step 4.
  return NearestIndex(buttonIndex, Data().EarnUpgradeValues);
}

void MenuUpgradeSystem::DeclareSavedFields(SavedFields& fields) {
  // The keys find the saved steps again; a renamed key would lose the player's progress.
  fields.SavedAs("Korva.MenuUpgradeSystem.OfflineEarningButtonIndex", offlineEarning_ButtonIndex);
  fields.SavedAs("Korva.MenuUpgradeSystem.QualityPaperButtonIndex", qualityPaper_ButtonIndex);
  fields.SavedAs("Korva.MenuUpgradeSystem.SustainableMachinesButtonIndex",
                 sustainableMachines_ButtonIndex);
  fields.SavedAs("Korva.MenuUpgradeSystem.ArmTweakButtonIndex", armTweak_ButtonIndex);
  fields.SavedAs("Korva.MenuUpgradeSystem.BetterMachineOilButtonIndex",
                 betterMachineOil_ButtonIndex);
}

bool MenuUpgradeSystem::Enable_Upgrade(const Upgrade& upgrade, double amount) {
  const auto& prices = upgrade.Data().BuyButtonUpgradePriceValues;
  const int nextStep = upgrade.Step() + 1;
  // The bound is tested first, so at the last step no price is read: with 5 prices, step 4 gives 5
  // < 5, which is false.
  return nextStep < std::ssize(prices) && amount >= prices[nextStep];
}

}  // namespace Korvalo::Papermint::MenuUpgrades
