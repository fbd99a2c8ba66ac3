#pragma once

#include <vector>

#include "game/bands/band_system.h"
#include "game/upgradables/unlock_button.h"

namespace Korvalo::Papermint::Upgradables {

class BandUnlockButton final : public UnlockButton {
 public:
  void SetUnlockData(float price);

  /// Deactivated by the unlock; may be none.
  Engine::Handle<Engine::SceneObject> hideObject;
  /// The number of open bands once this one is.
  int saveCount = 0;
  /// A band is long, so it shows its price in several places, and not on the base's one button.
  std::vector<Engine::Handle<UpgradeWorldUIButton>> upgradeWorldUIButtons;

 private:
  void Initialize() override;
  void Unlock() override;
  void SetPriceText() override;

  SystemRef<BandSystem> bandSystem;
};

}  // namespace Korvalo::Papermint::Upgradables
