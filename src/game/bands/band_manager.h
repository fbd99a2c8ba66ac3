#pragma once

#include <vector>

#include "game/bands/band.h"
#include "game/bands/band_system.h"
#include "game/tables/bands_manager_upgrade_data.h"

namespace Korvalo::Papermint::Machines {

/// Prices the bands' unlock buttons as it wakes, which also reopens the bands bought earlier.
class BandManager final : public Engine::Component {
 public:
  std::vector<Engine::Handle<Band>> bands;
  Engine::AssetRef<const Papermint::BandsManagerUpgradeData> BandsManagerUpgradeData;

 private:
  void OnWake() override;

  SystemRef<BandSystem> bandSystem;
};

}  // namespace Korvalo::Papermint::Machines
