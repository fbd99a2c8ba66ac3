/*
 * Declares the button that sells a whole press and reports it by index.
 */
#pragma once

#include "game/machines/machines_manager.h"
#include "game/upgradables/unlock_button.h"

namespace Korvalo::Papermint::Upgradables {

class PressMachineUnlockButton final : public UnlockButton {
 public:
  void SetUnlockData(const Machines::MachineUnlockData& machineUnlockData, int index);

 private:
  void Onclick() override;

  // Grows the press from nothing to full scale.
  void PopIn(Engine::SceneObject& press);

  int machineIndex = 0;
};

}  // namespace Korvalo::Papermint::Upgradables
