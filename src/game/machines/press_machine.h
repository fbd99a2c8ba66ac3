#pragma once

#include <string_view>
#include <vector>

#include "framework/flow/currency/currency_system.h"
#include "game/bands/band.h"
#include "game/common/unlock_events.h"
#include "game/machines/print_machine.h"
#include "game/machines/stamping_machine.h"
#include "game/menu_upgrades/menu_upgrade_system.h"
#include "game/tables/press_machine_data.h"

namespace Korvalo::Papermint::Upgradables {
class UpgradeWorldUIButton;
}

namespace Korvalo::Papermint::Machines {

/// Spans all bands and stamps every few ticks, which makes its arms print. Its object needs a
/// Saver, and is inactive while the press is locked.
class PressMachine final : public StampingMachine {
 public:
  /// Restores the saved level of the press and of its arms.
  void SetUpgradeData(Engine::AssetRef<const PressMachineData> data, int index);

  /// Whether there is a next level that the player can afford.
  bool IsUpgradable() const;
  /// Charges for the next level without asking whether the currency covers it.
  void UpgradeLevel();
  /// Gives up the running stroke, with its stamp, and eases the handle to rest.
  void SetPressAnimation();

  /// Ticks from one stamp to the next.
  int Frequency() const { return frequency; }
  int MachineIndex() const { return machineIndex; }

  Engine::Handle<Upgradables::UpgradeWorldUIButton> upgradeWorldUIButton;
  /// In band order.
  std::vector<Engine::Handle<PrintMachine>> printMachines;

 private:
  static constexpr std::string_view upgradeSaveKey = "UpgradeLevel";

  void OnEnable() override;

  void OnBandEnabledEvent(const BandEnabledEvent&) { UpdatePrintMachineUnlockButtons(); }
  void OnPrintMachineUnlockedEvent(const PrintMachineUnlockedEvent&) {
    UpdatePrintMachineUnlockButtons();
  }
  void OnRewardedSpeedOfferEnableEvent(const RewardedButtons::RewardedSpeedOfferEnableEvent&) {
    SetPressAnimation();
  }
  void OnBetterMachineOilUpgradeEvent(const MenuUpgrades::BetterMachineOilUpgradeEvent&);
  void OnClick();

  bool HasNextLevel() const;
  float NextPrice() const { return pressMachineData->LevelUpgradeAmounts[currentUpgradeLevel + 1]; }
  void LoadUpgradeData();
  void UpdateFrequency();
  void UpdatePriceButton();
  void SetPrintMachineIndexes();
  void UpdatePrintMachineUnlockButtons();
  void PlaySinglePressAnimation();

  Engine::AssetRef<const PressMachineData> pressMachineData;
  CurrencyRef currency;
  SystemRef<MenuUpgrades::MenuUpgradeSystem> menuUpgradeSystem;
  int previousFrequency = 0;
  int counter = 0;  // Ticks since the last stroke began.
  int currentUpgradeLevel = 0;
  int frequency = 1;
  int machineIndex = 0;
};

}  // namespace Korvalo::Papermint::Machines
