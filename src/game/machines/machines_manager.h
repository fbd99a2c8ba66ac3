#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/tables/press_machine_data.h"

namespace Korvalo::Papermint::Upgradables {
class PressMachineUnlockButton;
}

namespace Korvalo::Papermint::Machines {

class PressMachine;

struct MachineUnlockData {
  Engine::Handle<PressMachine> pressMachine;
  /// None for a press that is open from the start.
  Engine::Handle<Upgradables::PressMachineUnlockButton> pressMachineUnlockButton;
  Engine::AssetRef<const PressMachineData> pressMachineUpgradeData;
};

/// Hands every press its data as it wakes, which also restores what was bought earlier.
class MachinesManager final : public Engine::Component {
 public:
  /// A press's place in this list is its index in the machine events.
  std::vector<MachineUnlockData> unlockDatas;

 private:
  void OnWake() override;
};

}  // namespace Korvalo::Papermint::Machines
