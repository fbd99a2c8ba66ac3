#pragma once

#include <vector>

#include "engine/data/data_asset.h"

namespace Korvalo::Papermint::MenuUpgrades {

/// The steps of one menu upgrade. Both lists have an entry for each step, and there is at least
/// one.
class MenuUpgradeButtonData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;

  /// The effect at each step; entry 0 holds before any purchase.
  std::vector<float> EarnUpgradeValues;
  /// The price of reaching each step; entry 0 is never charged.
  std::vector<float> BuyButtonUpgradePriceValues;
};

}  // namespace Korvalo::Papermint::MenuUpgrades
