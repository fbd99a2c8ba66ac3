/*
 * Instantiates the template that a level carries and keeps a handle to its root, through which
 * Despawn destroys it.
 */
#include "framework/flow/levels/level_spawn_manager.h"

namespace Korvalo::Systems::Levels::Managers {

void LevelSpawnManager::Spawn(const Data::LevelData& data) {
  if (!data.LevelController) return;
  Engine::SceneObject& root = data.LevelController->Instantiate({0, 0, 0}, Engine::noRotation);
  instantiatedLevelController = root.Require<LevelController::CustomLevelController>();
}

void LevelSpawnManager::Despawn() {
  // Null as long as no level with a template has been spawned.
  if (instantiatedLevelController) instantiatedLevelController->Owner().DestroyNow();
}

}  // namespace Korvalo::Systems::Levels::Managers
