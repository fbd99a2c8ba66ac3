#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.h"

namespace Korvalo::Engine {

class SceneManager;

/// For a component on the root of a pooled object.
class IPoolable {
 public:
  /// The object is in place and active.
  virtual void OnSpawn() = 0;
  /// The object is still in place.
  virtual void OnDespawn() = 0;

 protected:
  ~IPoolable() = default;
};

/// Reuses the objects of templates. A despawned object is inactive and survives scene changes;
/// its tweens go on unless its components kill them.
class Pools {
 public:
  explicit Pools(SceneManager& scenes) : scenes(scenes) {}

  /// The template's pose counts as a world pose if `worldPositionStays`, else as a local one.
  SceneObject& Spawn(const TemplateRef& source, SceneObject& parent, bool worldPositionStays);
  /// At the top level of the active scene.
  SceneObject& Spawn(const TemplateRef& source, Vec3 position, Quat rotation);

  /// Does nothing to an object that is already despawned, and destroys one that no pool made.
  void Despawn(SceneObject& object);

 private:
  struct Pool {
    TemplateRef source;
    SceneObject* shelf = nullptr;  // Inactive; the parent of the despawned objects.
  };

  /// Whether a component is one depends on its class alone, and a cast that finds that it is not
  /// looks through all the bases of its class, so the answer is kept for each class.
  struct PoolableClass {
    const std::type_info* type;
    bool isPoolable;
  };

  SceneObject& Take(const TemplateRef& source);
  SceneObject& Release(SceneObject& object);
  void Notify(SceneObject& object, void (IPoolable::*notice)());
  bool IsPoolable(const Component& component);

  SceneManager& scenes;
  std::unordered_map<const Template*, Pool> pools;
  std::vector<PoolableClass> poolableClasses;
};

}  // namespace Korvalo::Engine
