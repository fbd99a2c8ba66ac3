#pragma once

#include <string_view>

#include "engine/core/curve.h"
#include "engine/stage/particle_effect.h"
#include "engine/stage/world_text.h"
#include "framework/flow/currency/currency_system.h"
#include "game/machines/machine_system.h"
#include "game/menu_upgrades/menu_upgrade_system.h"
#include "game/tables/press_machine_data.h"

namespace Korvalo::Papermint::Upgradables {
class PrintMachineUnlockButton;
class PrintMachineUpgradeButton;
}  // namespace Korvalo::Papermint::Upgradables

namespace Korvalo::Papermint::Machines {

class PressMachine;

/// A print arm: at every stamp of the press above it in the hierarchy, it adds its value to the
/// sheet beneath it. It works exactly while it is enabled. Its object needs a Saver and a renderer.
class PrintMachine final : public Engine::Component {
 public:
  /// Prices the arm's buttons and restores its saved unlock and level.
  void SetUpgradeData(const PrintMachineData& data);
  void SetLevel(int value, bool withAnimation);
  void OpenMachine() { SetWorking(true); }
  /// Shows the arm as a ghost that is on offer.
  void SetTransparent() { SetWorking(false); }

  /// Asked for by the income display for every arm at every fixed step.
  PressMachine& pressMachine() const {
    if (PressMachine* known = press.Get()) return *known;
    return FindPressMachine();
  }
  /// None for an arm that is open from the start.
  Upgradables::PrintMachineUnlockButton* PrintMachineUnlockButton() const {
    return printMachineUnlockButton.Get();
  }
  int ArmIndex() const { return armIndex; }
  /// With the arm tweak, and without the income offer.
  float PrintValue() const { return printValue; }
  bool IsActive() const { return isActive; }

  Engine::Handle<Engine::WorldText> text;
  Engine::Handle<Engine::ParticleEffect> particle;
  Engine::Handle<Engine::ParticleEffect> upgradeParticle;
  Engine::Handle<Upgradables::PrintMachineUnlockButton> printMachineUnlockButton;
  Engine::Handle<Upgradables::PrintMachineUpgradeButton> printMachineUpgradeButton;
  Engine::MaterialRef defaultMaterial;
  Engine::MaterialRef transparentMaterial;
  /// Shapes the text's pop; one that ends at 0 brings the text back to normal.
  Engine::Curve upgradeAnimationEase;
  int armIndex = 0;
  /// Handed over by its press, through SetUpgradeData.
  PrintMachineData printMachineData;

 private:
  static constexpr std::string_view levelSaveKey = "Level";

  void OnEnable() override;
  void OnDisable() override { isActive = false; }

  void OnArmTweakUpgradeEvent(const MenuUpgrades::ArmTweakUpgradeEvent&) { SetPrintValueText(); }

  PressMachine& FindPressMachine() const;
  void TryPrint();
  /// What the arm tweak adds.
  float IncreaseAmount() const;
  void SetPrintValueText();
  void PlayUpgradeAnimation();
  void SetWorking(bool works);

  mutable Engine::Handle<PressMachine> press;  // Found on first use.
  SystemRef<MachineSystem> machineSystem;
  SystemRef<MenuUpgrades::MenuUpgradeSystem> menuUpgradeSystem;
  CurrencyRef currency;
  int level = 0;
  float printValue = 0;
  bool isActive = false;
};

}  // namespace Korvalo::Papermint::Machines
