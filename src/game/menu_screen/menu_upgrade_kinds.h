/*
 * Binds each of the five upgrades to a menu row. MenuUpgradeButtonFor supplies the step from
 * MenuUpgradeSystem, and a kind adds only what happens after a purchase, in SendActionEvent.
 */
#pragma once

#include "game/menu_screen/menu_upgrade_button.h"

namespace Korvalo::Papermint::Systems {
// Enough for the SystemRef below; the .cpp that uses the members includes the full class.
class BandSystem;
}

namespace Korvalo::Papermint::MenuUpgrades {

/// A row that is bound to one of the system's steps by that step's query and command.
template <auto ButtonIndex, auto IncreaseIndex>
class MenuUpgradeButtonFor : public MenuUpgradeButton {
 private:
  // The pointer is a template argument, so the arm tweak's row calls
  // Upgrades().ArmTweak_ButtonIndex() here.
  int GetButtonIndex() const final { return (Upgrades().*ButtonIndex)(); }
  void IncreaseButtonIndex() final { (Upgrades().*IncreaseIndex)(); }
};

class MenuUpgrade_OfflineEarningButton final
    : public MenuUpgradeButtonFor<
          &MenuUpgradeSystem::OfflineEarning_ButtonIndex,
          &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_OfflineEarning> {
 public:
  void SendActionEvent() override;
};

class MenuUpgrade_QualityPaperButton final
    : public MenuUpgradeButtonFor<&MenuUpgradeSystem::QualityPaper_ButtonIndex,
                                  &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_QualityPaper> {
 public:
  void SendActionEvent() override;

 private:
  // The paper's value is written straight into this system, not read from MenuUpgradeSystem later.
  SystemRef<Systems::BandSystem> bandSystem;
};

class MenuUpgrade_SustainableMachinesButton final
    : public MenuUpgradeButtonFor<
          &MenuUpgradeSystem::SustainableMachines_ButtonIndex,
          &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_SustainableMachines> {
 public:
  void SendActionEvent() override;
};

// Working arms rewrite their print value when this row's event arrives; a locked arm does so once
// it is enabled.
class MenuUpgrade_ArmTweakButton final
    : public MenuUpgradeButtonFor<&MenuUpgradeSystem::ArmTweak_ButtonIndex,
                                  &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_ArmTweak> {
 public:
  void SendActionEvent() override;
};

class MenuUpgrade_BetterMachineOilButton final
    : public MenuUpgradeButtonFor<
          &MenuUpgradeSystem::BetterMachineOil_ButtonIndex,
          &MenuUpgradeSystem::IncreaseMenuUpgradeButtonIndex_BetterMachineOil> {
 public:
  void SendActionEvent() override;
};

}  // namespace Korvalo::Papermint::MenuUpgrades
