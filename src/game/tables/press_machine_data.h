#pragma once

#include <vector>

#include "engine/data/data_asset.h"

namespace Korvalo::Papermint::Machines {

/// One arm's levels. Both lists have an entry for each level.
struct PrintMachineData {
  void Read(const Engine::DataReader& reader);

  std::vector<float> PrintValues;
  /// The price of reaching each level; entry 0 unlocks the arm.
  std::vector<float> UpgradeCosts;
};

/// One press's levels and arms. The first two lists have an entry for each level.
class PressMachineData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;
  /// Throws DataError unless there is an arm for every band.
  void CheckBandCount(int bandCount) const;

  /// Ticks from one stamp to the next.
  std::vector<int> PressFrequency;
  /// The price of reaching each level; entry 0 unlocks the press.
  std::vector<float> LevelUpgradeAmounts;
  /// In band order.
  std::vector<PrintMachineData> PrintMachineDatas;
};

}  // namespace Korvalo::Papermint::Machines
