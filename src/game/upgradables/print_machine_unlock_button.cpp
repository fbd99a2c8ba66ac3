/*
 * Sells one arm at a price that follows the menu discount. SetAvailability decides whether the
 * button shows, and each enabling redraws the price. A purchase and a restore both run Unlock,
 * which opens the arm; only a purchase also sends UnlockMachineEvent.
 */
#include "game/upgradables/print_machine_unlock_button.h"

#include "game/common/unlock_events.h"
#include "game/tables/table_math.h"

namespace Korvalo::Papermint::Upgradables {

void PrintMachineUnlockButton::SetUnlockData(float price, Machines::PrintMachine& arm) {
  unlockAmount = price;
  printMachine = arm;
  // The arm has to be set by now, because a saved unlock calls OpenMachine on it from here.
  Initialize();
}

void PrintMachineUnlockButton::SetIndex(int pressIndex, int armIndex) {
  pressMachineIndex = pressIndex;
  printMachineIndex = armIndex;
}

void PrintMachineUnlockButton::SetAvailability(bool isAvailable, Machines::PrintMachine& arm) {
  printMachine = arm;
  // Arms open in order: the third is offered only after the second is unlocked, and the first has
  // no predecessor.
  const bool isNext = !previousUnlockButton || previousUnlockButton->IsUnlocked();
  const bool isOnOffer = isAvailable && !IsUnlocked() && isNext;
  Owner().SetActive(isOnOffer);
  if (isOnOffer) arm.SetTransparent();
}

void PrintMachineUnlockButton::OnEnable() {
  // A hidden button does not hear of the discounts that are bought meanwhile.
  SetPriceText();
  EventManager::RegisterWhileEnabled<&PrintMachineUnlockButton::OnSustainableMachinesUpgradeEvent>(
      *this);
}

void PrintMachineUnlockButton::Onclick() {
  if (!TryBuy(decreasedUnlockAmount())) return;
  EventManager::Send(
      UnlockMachineEvent::Create(MachineType::Print, pressMachineIndex, printMachineIndex));
}

void PrintMachineUnlockButton::Unlock() {
  UnlockButton::Unlock();
  EventManager::Send(PrintMachineUnlockedEvent::Create());
  printMachine->OpenMachine();
}

void PrintMachineUnlockButton::SetPriceText() {
  upgradeWorldUIButton->SetPriceText(decreasedUnlockAmount(), 0);
}

float PrintMachineUnlockButton::decreasedUnlockAmount() const {
  // At 10 percent, a price of 250 becomes 250 - 25 = 225.
  return DiscountedPrice(unlockAmount, menuUpgradeSystem->SustainableMachines_DecreaseValue());
}

}  // namespace Korvalo::Papermint::Upgradables
