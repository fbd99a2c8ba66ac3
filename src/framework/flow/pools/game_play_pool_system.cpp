/*
 * Holds the registered pool controllers in one list, searched by the dynamic type of each, so that
 * a single call can have them all return their objects.
 */
#include "framework/flow/pools/game_play_pool_system.h"

namespace Korvalo::Systems::InGamePoolSystem {

void GamePlayPoolSystem::AddToPool(const Controller& poolManagerInstance) {
  const IDespawnablePoolController& controller = *poolManagerInstance;
  if (!Find(typeid(controller))) poolSystemDictionary.push_back(poolManagerInstance);
}

void GamePlayPoolSystem::RemoveFromPool(const Controller& poolManagerInstance) {
  // Does nothing for a controller that AddToPool turned away as the second of its type.
  std::erase(poolSystemDictionary, poolManagerInstance);
}

void GamePlayPoolSystem::DespawnAll() {
  // A copy, because a pooled object may carry a controller of its own.
  for (const Controller& controller : std::vector(poolSystemDictionary)) {
    if (controller) controller->DespawnAll();
  }
}

IDespawnablePoolController* GamePlayPoolSystem::Find(std::type_index type) const {
  for (const Controller& each : poolSystemDictionary) {
    IDespawnablePoolController* controller = each.Get();
    // This exact match is what the static_cast in GetPoolManager relies on. A controller of a
    // class derived from the type asked for is not found.
    if (controller && type == typeid(*controller)) return controller;
  }
  return nullptr;
}

}  // namespace Korvalo::Systems::InGamePoolSystem
