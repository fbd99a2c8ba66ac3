#pragma once

#include <typeindex>
#include <vector>

#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::InGamePoolSystem {

class IDespawnablePoolController {
 public:
  virtual void DespawnAll() = 0;

 protected:
  ~IDespawnablePoolController() = default;
};

/// The enabled pool controllers, at most one of each exact type.
class GamePlayPoolSystem final : public BaseSystem<GamePlayPoolSystem> {
 public:
  using Controller = Engine::Handle<IDespawnablePoolController>;

  /// An earlier controller of the same type stays.
  void AddToPool(const Controller& poolManagerInstance);
  void RemoveFromPool(const Controller& poolManagerInstance);

  /// None unless a controller of exactly this type is registered.
  template <class T>
  T* GetPoolManager() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  /// In the order of registration.
  void DespawnAll();

 private:
  IDespawnablePoolController* Find(std::type_index type) const;

  std::vector<Controller> poolSystemDictionary;
};

/// The registered controller of type T, looked up on first use and again once it is destroyed.
template <class T>
class PoolRef {
 public:
  /// Throws MissingReference when none is registered.
  T* operator->() const {
    if (!controller) controller = SystemRef<GamePlayPoolSystem>()->GetPoolManager<T>();
    return &*controller;
  }

 private:
  mutable Engine::Handle<T> controller;
};

}  // namespace Korvalo::Systems::InGamePoolSystem

namespace Korvalo {

using Systems::InGamePoolSystem::GamePlayPoolSystem;
using Systems::InGamePoolSystem::PoolRef;

}  // namespace Korvalo
