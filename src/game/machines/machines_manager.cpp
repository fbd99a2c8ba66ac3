/*
 * Walks the list once on waking, giving each press its data and list position, and passing the
 * same entry and index to its unlock button if it has one.
 */
#include "game/machines/machines_manager.h"

#include "game/machines/press_machine.h"
#include "game/upgradables/press_machine_unlock_button.h"

namespace Korvalo::Papermint::Machines {

void MachinesManager::OnWake() {
  for (int i = 0; i < std::ssize(unlockDatas); ++i) {
    const MachineUnlockData& data = unlockDatas[i];
    data.pressMachine->SetUpgradeData(data.pressMachineUpgradeData, i);
    if (data.pressMachineUnlockButton) data.pressMachineUnlockButton->SetUnlockData(data, i);
  }
}

}  // namespace Korvalo::Papermint::Machines
