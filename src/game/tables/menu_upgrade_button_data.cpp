/*
 * Checks the shape of both lists before either is read, so that a step index that fits one fits
 * the other too.
 */
#include "game/tables/menu_upgrade_button_data.h"

#include "game/tables/table_reading.h"

namespace Korvalo::Papermint::MenuUpgrades {

void MenuUpgradeButtonData::Read(const Engine::DataReader& reader) {
  CheckLevelLists(reader, "EarnUpgradeValues", "BuyButtonUpgradePriceValues");
  reader.Read("EarnUpgradeValues", EarnUpgradeValues);
  BuyButtonUpgradePriceValues = ReadPrices(reader["BuyButtonUpgradePriceValues"]);
}

}  // namespace Korvalo::Papermint::MenuUpgrades
