/*
 * Hands out objects built from templates and takes them back for reuse. Each template has an
 * inactive shelf object in the persistent scene, whose children are the ones free to use. Spawning
 * takes a child, or builds one if there is none, restores its first pose, places it under its new
 * parent, and only then activates and notifies it; despawning goes the opposite way.
 */
#include "engine/pools/pools.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace Korvalo::Engine {
namespace {

/// Marks an object as a pool's and remembers the pose in which its template made it.
struct Pooled final : Component {
  // Taken right after the template has built the object, before anyone can move it.
  Pooled(SceneObject& shelf, const Transform& pose)
      : shelf(shelf),
        position(pose.LocalPosition()),
        rotation(pose.LocalRotation()),
        scale(pose.LocalScale()) {}

  SceneObject& shelf;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  bool isSpawned = false;
};

}  // namespace

void Pools::Notify(SceneObject& object, void (IPoolable::*notice)()) {
  // By index, because a notice may add or remove components.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!IsPoolable(component)) continue;
    auto* poolable = dynamic_cast<IPoolable*>(&component);
    LogExceptions([&] { (poolable->*notice)(); });
  }
}

bool Pools::IsPoolable(const Component& component) {
  const std::type_info* type = &typeid(component);
  // Compares addresses, not types: should a class have more than one type_info object, it merely
  // gets an entry for each.
  const auto known = std::ranges::find(poolableClasses, type, &PoolableClass::type);
  if (known != poolableClasses.end()) return known->isPoolable;
  poolableClasses.push_back({type, dynamic_cast<const IPoolable*>(&component) != nullptr});
  return poolableClasses.back().isPoolable;
}

SceneObject& Pools::Spawn(const TemplateRef& source, SceneObject& parent, bool worldPositionStays) {
  SceneObject& object = Take(source);
  object.SetParent(parent, worldPositionStays);
  return Release(object);
}

SceneObject& Pools::Spawn(const TemplateRef& source, Vec3 position, Quat rotation) {
  SceneObject& object = Take(source);
  object.SetParent(scenes.ActiveScene().Root(), false);
  object.GetTransform().SetLocalPosition(position);
  object.GetTransform().SetLocalRotation(rotation);
  return Release(object);
}

void Pools::Despawn(SceneObject& object) {
  if (object.IsDestroyed()) return;
  auto* pooled = object.Get<Pooled>();
  if (!pooled) {
    object.Destroy();
    return;
  }
  // Cleared before the notice goes out, so that a component that despawns its own object in
  // OnDespawn does not start this again.
  if (!std::exchange(pooled->isSpawned, false)) return;
  Notify(object, &IPoolable::OnDespawn);
  object.SetActive(false);
  // Without its shelf the object stays where it is, inactive, and is not reused.
  if (!pooled->shelf.IsDestroyed()) object.SetParent(pooled->shelf, false);
}

SceneObject& Pools::Take(const TemplateRef& source) {
  if (!source) throw MissingReference();
  Pool& pool = pools[source.get()];
  if (!pool.shelf) {
    pool = {source, &scenes.PersistentScene().Root().AddChild(source->Name() + " pool")};
    pool.shelf->SetActive(false);
  }
  if (pool.shelf->Children().empty()) {
    // Built under the inactive shelf, so the object is not active in the scene before Release.
    SceneObject& made = source->Build(*pool.shelf);
    made.Add<Pooled>(*pool.shelf, made.GetTransform());
  }

  SceneObject& object = *pool.shelf->Children().back();
  auto& pooled = object.Require<Pooled>();
  pooled.isSpawned = true;
  // The last user may have moved, turned or scaled it. Both forms of Spawn rely on this: one reads
  // the pose as world or local, the other replaces position and rotation but keeps the scale.
  object.GetTransform().SetLocalPosition(pooled.position);
  object.GetTransform().SetLocalRotation(pooled.rotation);
  object.GetTransform().SetLocalScale(pooled.scale);
  return object;
}

SceneObject& Pools::Release(SceneObject& object) {
  object.SetActive(true);
  Notify(object, &IPoolable::OnSpawn);
  return object;
}

}  // namespace Korvalo::Engine
