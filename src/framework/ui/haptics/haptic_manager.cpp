/*
 * Ties four game events to haptic strengths for as long as the component is enabled. Pulse does
 * not pass through the rate limit, so events close together each make their own request.
 */
#include "framework/ui/haptics/haptic_manager.h"

#include "framework/publishing/events/machine_events.h"
#include "game/common/unlock_events.h"

namespace Korvalo::Systems::Vibration {

void HapticManager::OnEnable() {
  using enum Engine::HapticPreset;
  EventManager::RegisterWhileEnabled<
      &HapticManager::Pulse<Papermint::PrintMachineUnlockedEvent, MediumImpact>,
      &HapticManager::Pulse<Papermint::BandUnlockEvent, HeavyImpact>,
      &HapticManager::Pulse<UnlockMachineEvent, MediumImpact>,
      &HapticManager::Pulse<UpgradeMachineEvent, MediumImpact>>(*this);
}

}  // namespace Korvalo::Systems::Vibration
