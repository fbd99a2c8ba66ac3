/*
 * Chops once for each addItemAction and switches knives on as bands open.
 */
#include "game/machines/slice_machine.h"

#include "engine/scene/scene_object.h"

namespace Korvalo::Papermint::Machines {

void SliceMachine::OnEnable() {
  OpenSliceKnifes();
  ListenWhileEnabled<&SliceMachine::PlaySinglePressAnimation>(*this, bandSystem->addItemAction);
  EventManager::RegisterWhileEnabled<&SliceMachine::OnBandEnabledEvent,
                                     &SliceMachine::OnPrintMachineUnlockedEvent>(*this);
}

// With 5 knives and 3 open bands, the first 3 are switched on; knives already on stay on.
void SliceMachine::OpenSliceKnifes() {
  for (std::size_t i = 0; i < OpenBandsAmong(sliceKnives.size()); ++i) {
    sliceKnives[i]->Owner().SetActive(true);
  }
}

}  // namespace Korvalo::Papermint::Machines
