/*
 * Reads a press's levels and an arm's levels, testing that paired lists match before their values
 * are taken. The band count is not part of the table, so CheckBandCount is a separate step for a
 * caller who knows it.
 */
#include "game/tables/press_machine_data.h"

#include <fmt/core.h>

#include "game/tables/table_reading.h"

namespace Korvalo::Papermint::Machines {

void PrintMachineData::Read(const Engine::DataReader& reader) {
  CheckLevelLists(reader, "PrintValues", "UpgradeCosts");
  reader.Read("PrintValues", PrintValues);
  UpgradeCosts = ReadPrices(reader["UpgradeCosts"]);
}

void PressMachineData::Read(const Engine::DataReader& reader) {
  CheckLevelLists(reader, "PressFrequency", "LevelUpgradeAmounts");
  for (const Engine::DataReader& interval : reader["PressFrequency"].Items()) {
    // Checked on the entry itself, so a failure belongs to one interval and not to the whole list.
    interval.Check(interval.As<int>() >= 1, "must be at least 1");
  }
  reader.Read("PressFrequency", PressFrequency);
  LevelUpgradeAmounts = ReadPrices(reader["LevelUpgradeAmounts"]);
  reader.Read("PrintMachineDatas", PrintMachineDatas);
}

void PressMachineData::CheckBandCount(int bandCount) const {
  // Extra arms pass: 3 bands accept 4 arms but not 2.
  if (std::ssize(PrintMachineDatas) >= bandCount) return;
  Fail("PrintMachineDatas", fmt::format("needs an arm for each of the {} bands", bandCount));
}

}  // namespace Korvalo::Papermint::Machines
