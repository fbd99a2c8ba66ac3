#pragma once

#include <vector>

#include "engine/data/data_asset.h"

namespace Korvalo::Papermint {

class BandsManagerUpgradeData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;
  /// Throws DataError unless every band after the first has a price.
  void CheckBandCount(int bandCount) const;

  /// Entry i opens band i + 1.
  std::vector<float> upgradeAmounts;
};

}  // namespace Korvalo::Papermint
