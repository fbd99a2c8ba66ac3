#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/data/data_asset.h"

// A designer's working tables. The running game reads neither.
namespace Korvalo::Papermint::Machines {

class PrintMachineUpgradeData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;
  /// Replaces the curve by one with a key for each price, at the price's index.
  void CreateCurveUsingList();

  float BuyAmount = 0;
  Engine::Curve upgradeAmountCurve;
  std::vector<float> LevelUpgradeAmounts;
};

class PressMachineUpgradeData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;

  int BuyAmount = 0;
  std::vector<float> LevelUpgradeAmounts;
  std::vector<int> PrintValues;
  bool useCurve = false;
  std::vector<Engine::AssetRef<const PrintMachineUpgradeData>> printMachineUpgradeDatas;
};

}  // namespace Korvalo::Papermint::Machines
