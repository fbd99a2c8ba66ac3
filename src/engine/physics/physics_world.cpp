#include "engine/physics/physics_world.h"

#include <bit>

namespace Korvalo::Engine {

std::optional<RayHit> PhysicsWorld::RayCast(const Ray& ray, float maxDistance, LayerMask mask) {
  std::optional<RayHit> nearest;
  for (; mask != 0; mask &= mask - 1) {
    Layer& layer = layers[std::countr_zero(mask)];
    layer.UpdateExtents();
    layer.Cast(ray, maxDistance, nearest);
  }
  return nearest;
}

void PhysicsWorld::Layer::UpdateExtents() {
  constexpr float margin = 1e-3F;  // So that rounding never hides a hit on the very edge.
  for (BoxCollider* collider : moved) {
    const Bounds box = collider->box.Transformed(collider->GetTransform().LocalToWorld());
    extents[collider->place] = {box.Min() - margin, box.Max() + margin};
    collider->hasMoved = false;
  }
  moved.clear();
}

void PhysicsWorld::Layer::Cast(const Ray& ray, float maxDistance,
                               std::optional<RayHit>& nearest) const {
  const Vec3 end = ray.PointAt(maxDistance);
  const Vec3 min = glm::min(ray.origin, end);
  const Vec3 max = glm::max(ray.origin, end);
  for (const Extent& extent : extents) {
    if (extent.min.z > max.z || extent.max.z < min.z || extent.min.x > max.x ||
        extent.max.x < min.x || extent.min.y > max.y || extent.max.y < min.y) {
      continue;
    }
    BoxCollider* collider = colliders[&extent - extents.data()];
    const std::optional<float> distance = collider->Intersect(ray);
    if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
      nearest = {collider, *distance, ray.PointAt(*distance)};
    }
  }
}

std::vector<const BoxCollider*> PhysicsWorld::Colliders(LayerMask mask) const {
  std::vector<const BoxCollider*> all;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const std::vector<BoxCollider*>& colliders = layers[i].colliders;
    if (mask >> i & 1) all.insert(all.end(), colliders.begin(), colliders.end());
  }
  return all;
}

void PhysicsWorld::Add(BoxCollider& collider) {
  Layer& layer = layers.at(collider.layer);
  collider.place = layer.colliders.size();
  layer.colliders.push_back(&collider);
  layer.extents.emplace_back();
  NoteMove(collider);
}

void PhysicsWorld::Remove(BoxCollider& collider) {
  Layer& layer = layers.at(collider.layer);
  if (std::exchange(collider.hasMoved, false)) std::erase(layer.moved, &collider);
  layer.colliders.back()->place = collider.place;
  layer.colliders[collider.place] = layer.colliders.back();
  layer.extents[collider.place] = layer.extents.back();
  layer.colliders.pop_back();
  layer.extents.pop_back();
}

void PhysicsWorld::NoteMove(BoxCollider& collider) {
  if (!std::exchange(collider.hasMoved, true)) layers[collider.layer].moved.push_back(&collider);
}

}  // namespace Korvalo::Engine
