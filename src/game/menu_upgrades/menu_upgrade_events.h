#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Papermint::MenuUpgrades {

/// Hands the value of the step just bought to the offline earning, which saves it itself.
struct UpgradeMaxOfflineEarningEvent : CustomEvent {
  static UpgradeMaxOfflineEarningEvent Create(float earningValue) { return {{}, earningValue}; }

  float EarningValue = 0;
};

// A step has been bought; its value is read from MenuUpgradeSystem.
struct SustainableMachinesUpgradeEvent : SignalEvent<SustainableMachinesUpgradeEvent> {};
struct ArmTweakUpgradeEvent : SignalEvent<ArmTweakUpgradeEvent> {};
struct BetterMachineOilUpgradeEvent : SignalEvent<BetterMachineOilUpgradeEvent> {};

}  // namespace Korvalo::Papermint::MenuUpgrades
