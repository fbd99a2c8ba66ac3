#pragma once

#include <span>
#include <vector>

#include "engine/data/data_asset.h"
#include "engine/graphics/material.h"

namespace Korvalo::Papermint {

struct MoneyUpgradeData {
  /// The largest amount that wears this look.
  float amount = 0;
  Engine::MaterialRef material;
};

/// The look of money, by its amount.
class MoneyUpgradeDatas final : public Engine::DataAsset {
 public:
  /// In authored order.
  std::span<const MoneyUpgradeData> UpgradeDatas() const { return upgradeDatas; }
  /// At least one row, in any order.
  void SetUpgradeDatas(std::vector<MoneyUpgradeData> rows);

  /// Beyond every row's amount, the row that was authored last.
  const MoneyUpgradeData& GetDataByAmount(float amount) const;

  /// A row's "material" has a "color" and may have a "picture".
  void Read(const Engine::DataReader& reader) override;

 private:
  std::vector<MoneyUpgradeData> upgradeDatas;
  std::vector<MoneyUpgradeData> ascending;  // Sorted once, because every print looks a row up.
};

}  // namespace Korvalo::Papermint
