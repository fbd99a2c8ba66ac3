/*
 * Runs the one-way step from locked to unlocked and keeps it in the Saver. Initialize replays a
 * saved unlock and TryBuy makes a new one; both go through the virtual Unlock, so an override also
 * runs on a restore.
 */
#include "game/upgradables/unlock_button.h"

#include "framework/core/save/saver.h"

namespace Korvalo::Papermint::Upgradables {

using Korvalo::Systems::Save::Saver;

std::string UnlockButton::GetUnlockedSaveKey() const {
  return Owner().Require<Saver>().GetFullSaveKey(unlockSaveKey);
}

void UnlockButton::Initialize() {
  SetPriceText();
  Bind(*upgradeWorldUIButton);
  RestoreUnlock();
}

void UnlockButton::Unlock() {
  unlocked = true;
  Owner().Require<Saver>().SetValue(unlockSaveKey, true);
  Owner().SetActive(false);
  if (unlockObject) unlockObject->SetActive(true);
}

void UnlockButton::Bind(UpgradeWorldUIButton& priceButton) {
  priceButton.clickAction = Engine::WhileAlive(*this, [this] { Onclick(); });
}

void UnlockButton::RestoreUnlock() {
  unlocked = Owner().Require<Saver>().GetValue(unlockSaveKey, false);
  if (unlocked) Unlock();
}

bool UnlockButton::TryBuy(float price) {
  if (unlocked || !currency->Covers(price)) return false;
  // Sets the flag before the charge, so whatever reacts to the currency change finds the thing
  // already sold.
  Unlock();
  currency->AddCurrency(-price, false);
  return true;
}

}  // namespace Korvalo::Papermint::Upgradables
