/*
 * Creates the machine events and logs each one as it is made. Logging happens in Create, so an
 * event built without it leaves no line, and one created but never sent still does.
 */
#include "framework/publishing/events/machine_events.h"

#include <string>

#include "engine/core/log.h"

namespace Korvalo::Systems::Publishing {
namespace {

std::string NameOf(MachineType type) {
  switch (type) {
    case MachineType::Press: return "Press";
    case MachineType::Print: return "Print";
    case MachineType::Band: return "Band";
  }
  // Reached only by a value outside the enum, which is logged as its number: 7 gives "7".
  return std::to_string(static_cast<int>(type));
}

std::string MachineId(MachineType type, int machineIndex, int armIndex) {
  const std::string machine = fmt::format("{}_{}", NameOf(type), machineIndex);
  // Press 2 without an arm gives "Press_2"; arm 1 of that press gives "Print_2_1".
  return armIndex == noArm ? machine : fmt::format("{}_{}", machine, armIndex);
}

}  // namespace

// The type is qualified because the struct's own member MachineType hides the plain name here.
UnlockMachineEvent UnlockMachineEvent::Create(Publishing::MachineType machineType, int machineIndex,
                                              int armIndex) {
  Engine::Log::Info("Unlock : {}", MachineId(machineType, machineIndex, armIndex));
  return {{}, machineType, machineIndex, armIndex};
}

UpgradeMachineEvent UpgradeMachineEvent::Create(Publishing::MachineType machineType,
                                                int machineIndex, int armIndex, int upgradeLevel) {
  Engine::Log::Info("Upgrade : {} UpgradeLevel : {}",
                    MachineId(machineType, machineIndex, armIndex), upgradeLevel);
  return {{}, machineType, machineIndex, armIndex, upgradeLevel};
}

}  // namespace Korvalo::Systems::Publishing
