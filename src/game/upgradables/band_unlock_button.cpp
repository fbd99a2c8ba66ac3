/*
 * Sells one more band. Unlocking raises the shared MoneyRollCount to saveCount, in a purchase and
 * in a restore alike.
 */
#include "game/upgradables/band_unlock_button.h"

#include "framework/publishing/events/machine_events.h"
#include "game/common/unlock_events.h"

namespace Korvalo::Papermint::Upgradables {

void BandUnlockButton::SetUnlockData(float price) {
  unlockAmount = price;
  Initialize();
}

// Leaves out the base version, which would use the single button.
void BandUnlockButton::Initialize() {
  SetPriceText();
  for (const auto& button : upgradeWorldUIButtons) Bind(*button);
  RestoreUnlock();
}

void BandUnlockButton::Unlock() {
  // A restored band that the count already covers must not lower it. With saveCount 3, a count of
  // 2 becomes 3 and the event carries index 2.
  if (bandSystem->MoneyRollCount < saveCount) {
    bandSystem->MoneyRollCount = saveCount;
    EventManager::Send(UnlockMachineEvent::Create(MachineType::Band, saveCount - 1, noArm));
  }
  if (hideObject) hideObject->SetActive(false);
  UnlockButton::Unlock();
  EventManager::Send(BandUnlockEvent::Create());
}

void BandUnlockButton::SetPriceText() {
  for (const auto& button : upgradeWorldUIButtons) button->SetPriceText(unlockAmount, 0);
}

}  // namespace Korvalo::Papermint::Upgradables
