#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/stage/mesh_renderer.h"
#include "engine/stage/world_text.h"
#include "framework/flow/pools/base_in_game_pool_controller.h"
#include "game/tables/money_upgrade_datas.h"

namespace Korvalo::Papermint::MoneyPapers {

class MoneyPaperPoolController;

/// One pooled sheet of money. Its object also carries its renderer and its collider.
class MoneyPaper final : public Engine::Component, public Engine::IPoolable {
 public:
  float Amount() const { return amount; }
  /// The look and the text follow.
  void SetAmount(float value);
  void IncreaseAmount(float increaseAmount) { SetAmount(amount + increaseAmount); }
  /// For a sheet under another, until it is despawned. Drawing the faces and texts that a stack
  /// hides would take most of a frame.
  void Cover();
  void Despawn();

  Engine::AssetRef<const MoneyUpgradeDatas> moneyUpgradeDatas;
  Engine::Handle<Engine::WorldText> text;
  /// What is left to see of a covered sheet.
  Engine::MeshRef edgeMesh;

 private:
  void OnSpawn() override { Reset(); }
  void OnDespawn() override;

  void Reset();
  void Uncover();
  void SetData(const MoneyUpgradeData& data);
  void SetText();

  Engine::Handle<Engine::MeshRenderer> meshRenderer;
  std::optional<Engine::MeshRef> uncoveredMesh;  // Only while it is covered.
  float amount = 0;
  PoolRef<MoneyPaperPoolController> poolController;
};

class MoneyPaperPoolController : public BaseInGamePoolController<MoneyPaper> {
 public:
  MoneyPaper& SpawnMoneyPaper(Engine::Vec3 position, Engine::Quat rotation) {
    return Spawn(moneyPaperTemplate, position, rotation);
  }

  /// The abbreviated amount. Every sheet of a band passes through the same few amounts, so the
  /// texts are kept rather than written anew for each sheet.
  const std::string& TextOf(float amount);

  Engine::TemplateRef moneyPaperTemplate;

 private:
  struct KeptText {
    std::optional<std::uint32_t> amount;  // Its bits.
    std::string text;
  };

  std::array<KeptText, 256> keptTexts;  // By a hash of the amount; a clash writes over.
};

}  // namespace Korvalo::Papermint::MoneyPapers
