#pragma once

#include "engine/stage/mesh_renderer.h"
#include "game/bands/band_system.h"
#include "game/tables/money_upgrade_datas.h"

namespace Korvalo::Papermint::Machines {

/// The spinning roll at the head of a band; it wears the look of a new sheet.
class MoneyRoll final : public Engine::Component {
 public:
  void SetMoneySpawnValue();
  void SetData(const MoneyUpgradeData& data) { meshRenderer->material = data.material; }

  Engine::AssetRef<const CommonData> commonData;
  Engine::AssetRef<const MoneyUpgradeDatas> moneyUpgradeDatas;
  Engine::Handle<Engine::MeshRenderer> meshRenderer;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

  SystemRef<BandSystem> bandSystem;
  float speed = 0;  // Degrees per second of game time.
};

}  // namespace Korvalo::Papermint::Machines
