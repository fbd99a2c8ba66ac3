/*
 * Fills two design tables from data, with LevelUpgradeAmounts passing through ReadPrices in both.
 * A print table can also derive its curve from those prices, and a press table loads the print
 * tables it refers to.
 */
#include "game/tables/authoring_data.h"

#include "engine/data/asset_library.h"
#include "game/tables/table_reading.h"

namespace Korvalo::Papermint::Machines {

void PrintMachineUpgradeData::Read(const Engine::DataReader& reader) {
  reader.Read("BuyAmount", BuyAmount);
  reader.ReadOptional("upgradeAmountCurve", upgradeAmountCurve);
  LevelUpgradeAmounts = ReadPrices(reader["LevelUpgradeAmounts"]);
}

void PrintMachineUpgradeData::CreateCurveUsingList() {
  std::vector<Engine::Curve::Key> keys;
  for (const float amount : LevelUpgradeAmounts) {
    // The size before the push is the new key's time, so prices 10 and 25 give keys (0, 10) and
    // (1, 25).
    keys.push_back({.time = static_cast<float>(keys.size()), .value = amount});
  }
  upgradeAmountCurve = Engine::Curve(std::move(keys));
}

void PressMachineUpgradeData::Read(const Engine::DataReader& reader) {
  reader.Read("BuyAmount", BuyAmount);
  LevelUpgradeAmounts = ReadPrices(reader["LevelUpgradeAmounts"]);
  reader.Read("PrintValues", PrintValues);
  reader.ReadOptional("useCurve", useCurve);
  for (const Engine::DataReader& path : reader["printMachineUpgradeDatas"].Items()) {
    printMachineUpgradeDatas.push_back(reader.Assets().Load<PrintMachineUpgradeData>(path));
  }
}

}  // namespace Korvalo::Papermint::Machines
