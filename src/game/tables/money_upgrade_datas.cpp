/*
 * Maps a sum of money to a material. Rows are kept twice: as authored, for listing and the
 * fallback, and sorted by amount for the search. SetUpgradeDatas fills both and has to run before
 * the first lookup, whose fallback needs a row.
 */
#include "game/tables/money_upgrade_datas.h"

#include <algorithm>

#include "engine/data/asset_library.h"

namespace Korvalo::Papermint {
namespace {

Engine::MaterialRef ReadMaterial(const Engine::DataReader& reader) {
  auto material = std::make_shared<Engine::Material>();
  reader.Read("color", material->color);
  if (reader.Has("picture")) material->picture = reader.Assets().LoadSprite(reader["picture"]);
  return material;
}

}  // namespace

void MoneyUpgradeDatas::SetUpgradeDatas(std::vector<MoneyUpgradeData> rows) {
  if (rows.empty()) Fail("upgradeDatas", "must not be empty");
  upgradeDatas = std::move(rows);
  ascending = upgradeDatas;
  // Stable, so of rows with equal amounts the one authored first is found.
  std::ranges::stable_sort(ascending, {}, &MoneyUpgradeData::amount);
}

const MoneyUpgradeData& MoneyUpgradeDatas::GetDataByAmount(float amount) const {
  // With rows 10, 50 and 100, both 30 and 50 take the 50 row.
  const auto found = std::ranges::lower_bound(ascending, amount, {}, &MoneyUpgradeData::amount);
  return found != ascending.end() ? *found : upgradeDatas.back();
}

void MoneyUpgradeDatas::Read(const Engine::DataReader& reader) {
  std::vector<MoneyUpgradeData> rows;
  for (const Engine::DataReader& row : reader["upgradeDatas"].Items()) {
    rows.push_back({row["amount"].As<float>(), ReadMaterial(row["material"])});
  }
  SetUpgradeDatas(std::move(rows));
}

}  // namespace Korvalo::Papermint
