#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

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
    const auto found = std::find(spawnedObjects.begin() + gap, spawnedObjects.end(), &item);
    if (found == spawnedObjects.end()) return;
    // Forgotten first, because its despawn notice may call back here.
    Forget(found);
    App().GetPools().Despawn(item.Owner());
  }

  void DespawnAll() override {
    gap = 0;
    Utility::Extentions::ListExtentions::DespawnCachedList(spawnedObjects);
  }

  /// Oldest first.
  std::span<const Engine::Handle<T>> SpawnedObjects() const {
    return std::span(spawnedObjects).subspan(gap);
  }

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
    if (gap > 0 && spawnedObjects.size() == spawnedObjects.capacity()) {
      spawnedObjects.erase(spawnedObjects.begin(), spawnedObjects.begin() + gap);
      gap = 0;
    }
    return *spawnedObjects.emplace_back(spawned.Require<T>());
  }

  /// Those taken back are mostly the oldest, so the list closes up from whichever end is nearer,
  /// leaving a gap at the front until the room is needed.
  void Forget(typename std::vector<Engine::Handle<T>>::iterator found) {
    const auto first = spawnedObjects.begin() + gap;
    if (found - first < spawnedObjects.end() - found) {
      std::move_backward(first, found, std::next(found));
      *first = nullptr;
      ++gap;
    } else {
      spawnedObjects.erase(found);
    }
  }

  Engine::Handle<GamePlayPoolSystem> registry;
  std::vector<Engine::Handle<T>> spawnedObjects;
  std::ptrdiff_t gap = 0;  // Emptied places at the front of spawnedObjects.
};

}  // namespace Korvalo::Systems::InGamePoolSystem

namespace Korvalo {

using Systems::InGamePoolSystem::BaseInGamePoolController;

}  // namespace Korvalo
