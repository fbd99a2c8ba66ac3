#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Korvalo::Engine {

class PhysicsWorld;

/// A box that rays can hit while it is enabled. An object carries at most one.
class BoxCollider final : public Component, private TransformWatcher {
 public:
  /// In the object's own space.
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : box{center, size / 2.0F} {}

  const Bounds& Box() const { return box; }
  /// How far along the ray it enters the box; none if it misses or starts inside.
  std::optional<float> Intersect(const Ray& ray) const;

 private:
  friend PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  Bounds box;
  PhysicsWorld* world = nullptr;
  int layer = 0;
  std::size_t place = 0;  // In its layer's lists.
  bool hasMoved = false;
};

}  // namespace Korvalo::Engine
