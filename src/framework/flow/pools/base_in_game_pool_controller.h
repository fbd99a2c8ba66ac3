#pragma once

#include <algorithm>
#include <deque>

#include "engine/application/application.h"
#include "engine/pools/pools.h"
#include "framework/core/utility/list_extentions.h"
#include "framework/flow/pools/game_play_pool_system.h"

namespace Korvalo::Systems::InGamePoolSystem {

/// Spawns objects whose root carries a T, and remembers them so that all can be returned at once.
/// It is registered with GamePlayPoolSystem while it is enabled.
template <class T>
class BaseInGamePoolController : public Engine::Component, public IDespawnablePoolController {
 public:
  virtual T& Spawn(const Engine::TemplateRef& source, Engine::SceneObject& parent,
                   bool worldPositionStays) {
    return Remember(App().GetPools().Spawn(source, parent, worldPositionStays));
  }

  virtual T& Spawn(const Engine::TemplateRef& source, Engine::Vec3 position,
                   Engine::Quat rotation) {
    return Remember(App().GetPools().Spawn(source, position, rotation));
  }

  /// Ignores an item that this controller did not spawn, or has taken back already.
  virtual void Despawn(T& item) {
    const auto found = std::find(spawnedObjects.begin(), spawnedObjects.end(), &item);
    if (found == spawnedObjects.end()) return;
    // Forgotten first, because its despawn notice may call back here.
    spawnedObjects.erase(found);
    App().GetPools().Despawn(item.Owner());
  }

  void DespawnAll() override {
    Utility::Extentions::ListExtentions::DespawnCachedList(spawnedObjects);
  }

  /// Oldest first.
  const std::deque<Engine::Handle<T>>& SpawnedObjects() const { return spawnedObjects; }

 protected:
  virtual void Initialize() {
    registry = &*SystemRef<GamePlayPoolSystem>();
    registry->AddToPool(*this);
  }

  /// Does not ask the locator, which would make a new registry for a scene that is being torn down.
  virtual void DeInitialize() {
    if (registry) registry->RemoveFromPool(*this);
  }

 private:
  void OnEnable() override { Initialize(); }
  void OnDisable() override { DeInitialize(); }

  T& Remember(Engine::SceneObject& spawned) {
    return *spawnedObjects.emplace_back(spawned.Require<T>());
  }

  Engine::Handle<GamePlayPoolSystem> registry;
  // Those taken back are mostly the oldest, near the front, which a deque closes up cheaply.
  std::deque<Engine::Handle<T>> spawnedObjects;
};

}  // namespace Korvalo::Systems::InGamePoolSystem

namespace Korvalo {

using Systems::InGamePoolSystem::BaseInGamePoolController;

}  // namespace Korvalo
