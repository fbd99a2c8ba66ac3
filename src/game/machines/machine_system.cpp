#include "game/machines/machine_system.h"

#include "game/common/unlock_events.h"

namespace Korvalo::Papermint::Systems {

void MachineSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.MachineSystemSaveKey.OpenedPressMachineCountKey", openedPressMachineCount);
  fields.SavedAs("Korva.MachineSystemSaveKey.OpenedPrintMachineCountKey", openedPrintMachineCount);
  fields.SavedAs("Korva.MachineSystemSaveKey.OpenedBandCountKey", openedBandCount);
}

void MachineSystem::OnEnable() {
  EventManager::RegisterWhileEnabled<&MachineSystem::OnUnlockMachineEvent,
                                     &MachineSystem::OnRewardedIncomeOfferEnableEvent,
                                     &MachineSystem::OnRewardedIncomeOfferDisableEvent>(*this);
}

void MachineSystem::OnUnlockMachineEvent(const UnlockMachineEvent& event) {
  switch (event.MachineType) {
    case MachineType::Band: ++openedBandCount; break;
    case MachineType::Print: ++openedPrintMachineCount; break;
    case MachineType::Press:
      EventManager::Send(UnlockPressMachineEvent::Create(++openedPressMachineCount));
      break;
  }
}

void MachineSystem::OnRewardedIncomeOfferEnableEvent(
    const RewardedButtons::RewardedIncomeOfferEnableEvent&) {
  incomeOfferMultiplier = 2;
}

void MachineSystem::OnRewardedIncomeOfferDisableEvent(
    const RewardedButtons::RewardedIncomeOfferDisableEvent&) {
  incomeOfferMultiplier = 1;
}

}  // namespace Korvalo::Papermint::Systems
