#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Publishing {

enum class MachineType { Press = 0, Print = 1, Band = 2 };

/// The `armIndex` of a press or a band.
inline constexpr int noArm = -1;

/// A purchase; restoring a saved unlock sends none.
struct UnlockMachineEvent : CustomEvent {
  /// Writes a line to the log.
  static UnlockMachineEvent Create(Publishing::MachineType machineType, int machineIndex,
                                   int armIndex);

  Publishing::MachineType MachineType{};
  int machineIndex = 0;  // For a print arm, that of its press.
  int armIndex = noArm;
};

struct UpgradeMachineEvent : CustomEvent {
  /// Writes a line to the log.
  static UpgradeMachineEvent Create(Publishing::MachineType machineType, int machineIndex,
                                    int armIndex, int upgradeLevel);

  Publishing::MachineType MachineType{};
  int machineIndex = 0;  // For a print arm, that of its press.
  int armIndex = noArm;
  int upgradeLevel = 0;  // After the upgrade.
};

}  // namespace Korvalo::Systems::Publishing

namespace Korvalo {

using Systems::Publishing::MachineType;
using Systems::Publishing::noArm;
using Systems::Publishing::UnlockMachineEvent;
using Systems::Publishing::UpgradeMachineEvent;

}  // namespace Korvalo
