/*
 * Buying a press activates it through the base class, then pops it in and announces it. A restore
 * goes through Initialize and not Onclick, so it does neither of the last two.
 */
#include "game/upgradables/press_machine_unlock_button.h"

#include "engine/tweens/tweener.h"
#include "game/machines/press_machine.h"

namespace Korvalo::Papermint::Upgradables {
namespace {

constexpr float popInDuration = 0.3F;

}  // namespace

void PressMachineUnlockButton::SetUnlockData(const Machines::MachineUnlockData& machineUnlockData,
                                             int index) {
  unlockAmount = machineUnlockData.pressMachineUpgradeData->LevelUpgradeAmounts.at(0);
  unlockObject = machineUnlockData.pressMachine->Owner();
  machineIndex = index;
  // Comes last, because a saved unlock activates unlockObject at once.
  Initialize();
}

void PressMachineUnlockButton::Onclick() {
  if (!TryBuy(unlockAmount)) return;
  PopIn(*unlockObject);
  EventManager::Send(UnlockMachineEvent::Create(MachineType::Press, machineIndex, noArm));
}

void PressMachineUnlockButton::PopIn(Engine::SceneObject& press) {
  // Ends a running tween first, which would otherwise go on writing the scale that is reset here.
  Tweens().Kill(press);
  press.GetTransform().SetLocalScale(Engine::Vec3(0));
  Tweens()
      .Scale(press.GetTransform(), Engine::Vec3(1), popInDuration)
      .SetEase(Engine::Ease::OutBack)
      .SetId(press);
}

}  // namespace Korvalo::Papermint::Upgradables
