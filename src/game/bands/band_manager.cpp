/*
 * Caps the saved band count, then prices the button of each band but the last.
 */
#include "game/bands/band_manager.h"

#include "game/upgradables/band_unlock_button.h"

namespace Korvalo::Papermint::Machines {

void BandManager::OnWake() {
  bandSystem->SetBandLimit(static_cast<int>(bands.size()));
  const Papermint::BandsManagerUpgradeData& prices = Engine::Required(BandsManagerUpgradeData);
  // Written as i + 1 because size() - 1 would wrap for an empty list.
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    bands[i]->BandUnlockButton().SetUnlockData(prices.upgradeAmounts.at(i));
  }
}

}  // namespace Korvalo::Papermint::Machines
