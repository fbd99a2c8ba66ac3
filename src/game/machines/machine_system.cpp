/*
 * Adds each unlock event to the saved count for its machine type, and switches the income
 * multiplier as the offer starts and ends. Only a press purchase is announced further, with its
 * new total.
 */
#include "game/machines/machine_system.h"

#include "framework/core/saved_fields/saved_counter.h"
#include "game/common/unlock_events.h"

namespace Korvalo::Papermint::Systems {

using Korvalo::Systems::Save::CountOneMore;

void MachineSystem::DeclareSavedFields(SavedFields& fields) {
  // These keys find the counts in existing saves; under a changed key, an earlier count would no
  // longer be read.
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
  // A type without a case here is left uncounted.
  switch (event.MachineType) {
    case MachineType::Band: CountOneMore(openedBandCount); break;
    case MachineType::Print: CountOneMore(openedPrintMachineCount); break;
    case MachineType::Press:
      EventManager::Send(UnlockPressMachineEvent::Create(CountOneMore(openedPressMachineCount)));
      break;
  }
}

void MachineSystem::OnRewardedIncomeOfferEnableEvent(
    const RewardedButtons::RewardedIncomeOfferEnableEvent&) {
  // Set rather than multiplied, so a repeated enable event still leaves 2.
  incomeOfferMultiplier = 2;
}

void MachineSystem::OnRewardedIncomeOfferDisableEvent(
    const RewardedButtons::RewardedIncomeOfferDisableEvent&) {
  incomeOfferMultiplier = 1;
}

}  // namespace Korvalo::Papermint::Systems
