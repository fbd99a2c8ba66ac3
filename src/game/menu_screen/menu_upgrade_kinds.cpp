/*
 * Applies a step after the row has raised it, so values read here are the new ones. Offline
 * earning and paper quality pass the value on; the others only signal.
 */
#include "game/menu_screen/menu_upgrade_kinds.h"

#include "game/bands/band_system.h"
#include "game/menu_upgrades/menu_upgrade_events.h"

namespace Korvalo::Papermint::MenuUpgrades {

void MenuUpgrade_OfflineEarningButton::SendActionEvent() {
  EventManager::Send(UpgradeMaxOfflineEarningEvent::Create(GetEarnUpgradeButtonValue()));
}

void MenuUpgrade_QualityPaperButton::SendActionEvent() {
  // Stored before the callbacks run, so they find the new value.
  bandSystem->MoneySpawnValue = GetEarnUpgradeButtonValue();
  bandSystem->MoneySpawnValueChangeActionInvoke();
}

void MenuUpgrade_SustainableMachinesButton::SendActionEvent() {
  EventManager::Send(SustainableMachinesUpgradeEvent::Create());
}

void MenuUpgrade_ArmTweakButton::SendActionEvent() {
  EventManager::Send(ArmTweakUpgradeEvent::Create());
}

void MenuUpgrade_BetterMachineOilButton::SendActionEvent() {
  EventManager::Send(BetterMachineOilUpgradeEvent::Create());
}

}  // namespace Korvalo::Papermint::MenuUpgrades
