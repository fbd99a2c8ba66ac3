#pragma once

#include "framework/core/events/event_manager.h"

// The framework follows these events, so they must not need the game's library.
namespace Korvalo::Papermint {

/// Sent for a purchase, and again whenever the unlock is restored.
struct BandUnlockEvent : SignalEvent<BandUnlockEvent> {};

/// Sent for a purchase, and again whenever the unlock is restored.
struct PrintMachineUnlockedEvent : SignalEvent<PrintMachineUnlockedEvent> {};

/// The player has bought a press.
struct UnlockPressMachineEvent : CustomEvent {
  static UnlockPressMachineEvent Create(int openMachineCount) { return {{}, openMachineCount}; }

  /// All presses bought so far, this one included.
  int OpenMachineCount = 0;
};

}  // namespace Korvalo::Papermint
