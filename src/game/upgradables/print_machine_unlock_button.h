#pragma once

#include "game/machines/print_machine.h"
#include "game/upgradables/unlock_button.h"

namespace Korvalo::Papermint::Upgradables {

/// Sells a print arm at the sustainable-machines discount, once the arm before it is unlocked.
class PrintMachineUnlockButton final : public UnlockButton {
 public:
  void SetUnlockData(float price, Machines::PrintMachine& arm);
  void SetIndex(int pressIndex, int armIndex);
  /// Shows the button and the arm's ghost if the arm is next in its chain, else hides the button.
  void SetAvailability(bool isAvailable, Machines::PrintMachine& arm);

  /// None for the first arm of a chain.
  Engine::Handle<PrintMachineUnlockButton> previousUnlockButton;

 private:
  void OnEnable() override;
  void Onclick() override;
  void Unlock() override;
  void SetPriceText() override;

  void OnSustainableMachinesUpgradeEvent(const MenuUpgrades::SustainableMachinesUpgradeEvent&) {
    SetPriceText();
  }

  float decreasedUnlockAmount() const;

  Engine::Handle<Machines::PrintMachine> printMachine;
  int printMachineIndex = 0;
  int pressMachineIndex = 0;
  SystemRef<MenuUpgrades::MenuUpgradeSystem> menuUpgradeSystem;
};

}  // namespace Korvalo::Papermint::Upgradables
