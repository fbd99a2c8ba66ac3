/*
 * Sets up what a level's data says about its controller. The constructor registers the controller
 * classes before Read runs, so that a name in the file can be resolved to one of them.
 */
#include "framework/flow/levels/level_data.h"

#include "framework/flow/levels/level_controllers.h"

namespace Korvalo::Systems::Levels::Data {
namespace {

using Utility::TypeReferences::ClassType;

template <class Controller>
const ClassType* Registered() {
  return &ClassType::Register<Controller, ILevelController>();
}

}  // namespace

BaseLevel::BaseLevel()
    : levelControllerType(Registered<LevelController::DefaultLevelController>()) {
  // So that a level's file may name them.
  Registered<LevelController::CustomLevelController>();
  Registered<LevelController::BonusLevelController>();
}

void BaseLevel::Read(const Engine::DataReader& reader) {
  reader.Read("id", id);
  reader.ReadOptional("levelControllerType", levelControllerType);
  const ClassType* type = LevelControllerType();
  // An unknown class passes as null; LevelSystem then finds no controller for the level and loads
  // nothing.
  if (type && !type->DerivesFrom(typeid(ILevelController))) {
    reader["levelControllerType"].Fail("must name a level controller");
  }
}

}  // namespace Korvalo::Systems::Levels::Data
