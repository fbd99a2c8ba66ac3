#pragma once

#include "framework/core/systems/base_system.h"
#include "framework/flow/currency/currency_system.h"
#include "game/menu_upgrades/menu_upgrade_events.h"
#include "game/tables/menu_upgrade_button_data.h"

namespace Korvalo::Papermint::MenuUpgrades {

/// Keeps the step that each of the five factory-wide upgrades has reached. The menu's rows charge
/// for a step and announce its effect.
class MenuUpgradeSystem final : public BaseSystem<MenuUpgradeSystem> {
 public:
  using Table = Engine::AssetRef<const MenuUpgradeButtonData>;

  /// Always a step that the upgrade's table has, whatever was saved.
  int OfflineEarning_ButtonIndex() const { return offlineEarning.Step(); }
  int QualityPaper_ButtonIndex() const { return qualityPaper.Step(); }
  int SustainableMachines_ButtonIndex() const { return sustainableMachines.Step(); }
  int ArmTweak_ButtonIndex() const { return armTweak.Step(); }
  int BetterMachineOil_ButtonIndex() const { return betterMachineOil.Step(); }

  /// The percentage taken off the arms' prices.
  float SustainableMachines_DecreaseValue() const { return sustainableMachines.Value(); }
  /// The percentage added to the arms' print values.
  float ArmTweak_IncreaseValue() const { return armTweak.Value(); }
  /// The ticks taken off the presses' intervals.
  float BetterMachineOil_Value() const { return betterMachineOil.Value(); }

  /// Whether the player can afford a next step of any upgrade.
  bool Check() const;

  void IncreaseMenuUpgradeButtonIndex_OfflineEarning() { offlineEarning.Increase(); }
  void IncreaseMenuUpgradeButtonIndex_QualityPaper() { qualityPaper.Increase(); }
  void IncreaseMenuUpgradeButtonIndex_SustainableMachines() { sustainableMachines.Increase(); }
  void IncreaseMenuUpgradeButtonIndex_ArmTweak() { armTweak.Increase(); }
  void IncreaseMenuUpgradeButtonIndex_BetterMachineOil() { betterMachineOil.Increase(); }

  Table offlineEarning_UpgradeData;
  Table qualityPaper_UpgradeData;
  Table sustainableMachines_UpgradeData;
  Table armTweak_UpgradeData;
  Table betterMachineOil_UpgradeData;

 private:
  struct Upgrade {
    const MenuUpgradeButtonData& Data() const { return Engine::Required(table); }
    int Step() const;
    float Value() const { return Data().EarnUpgradeValues[Step()]; }
    void Increase() { buttonIndex = Step() + 1; }

    const Table& table;
    int& buttonIndex;
  };

  void DeclareSavedFields(SavedFields& fields) override;

  static bool Enable_Upgrade(const Upgrade& upgrade, double amount);

  // As saved, so they may lie outside their tables.
  int offlineEarning_ButtonIndex = 0;
  int qualityPaper_ButtonIndex = 0;
  int sustainableMachines_ButtonIndex = 0;
  int armTweak_ButtonIndex = 0;
  int betterMachineOil_ButtonIndex = 0;

  Upgrade offlineEarning{offlineEarning_UpgradeData, offlineEarning_ButtonIndex};
  Upgrade qualityPaper{qualityPaper_UpgradeData, qualityPaper_ButtonIndex};
  Upgrade sustainableMachines{sustainableMachines_UpgradeData, sustainableMachines_ButtonIndex};
  Upgrade armTweak{armTweak_UpgradeData, armTweak_ButtonIndex};
  Upgrade betterMachineOil{betterMachineOil_UpgradeData, betterMachineOil_ButtonIndex};
  CurrencyRef currency;
};

}  // namespace Korvalo::Papermint::MenuUpgrades
