/*
 * Loads band prices and lets a caller test them against its band count.
 */
#include "game/tables/bands_manager_upgrade_data.h"

#include <fmt/core.h>

#include "game/tables/table_reading.h"

namespace Korvalo::Papermint {

void BandsManagerUpgradeData::Read(const Engine::DataReader& reader) {
  upgradeAmounts = ReadPrices(reader["upgradeAmounts"]);
}

void BandsManagerUpgradeData::CheckBandCount(int bandCount) const {
  // 4 bands need only 3 prices, and a surplus passes.
  if (std::ssize(upgradeAmounts) >= bandCount - 1) return;
  Fail("upgradeAmounts", fmt::format("needs {} prices for {} bands", bandCount - 1, bandCount));
}

}  // namespace Korvalo::Papermint
