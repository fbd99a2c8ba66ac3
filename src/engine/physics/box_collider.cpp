/*
 * Tests rays against a box in the box's own space and tells the physics world when the box
 * appears, moves or goes. Enabling it sets the world and layer on which the later callbacks rely.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <limits>

#include "engine/application/application.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // The direction is not normalised again, so distances stay those of the world.
  const Mat4& toLocal = GetTransform().WorldToLocal();
  const Vec3 origin = TransformPoint(toLocal, ray.origin) - box.center;
  const Vec3 direction = TransformVector(toLocal, ray.direction);

  // Each axis narrows the span that the ray spends between its two faces: from -3 with direction 2
  // and extent 0.5, `middle` is 1.5 and `half` 0.25, so it enters at 1.25 and leaves at 1.75.
  float enters = -std::numeric_limits<float>::infinity();
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > box.extents[axis]) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float half = box.extents[axis] / std::abs(direction[axis]);
    enters = std::max(enters, middle - half);
    leaves = std::min(leaves, middle + half);
  }
  return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

void BoxCollider::OnEnable() {
  world = &App().Physics();
  layer = Owner().layer;
  GetTransform().SetWatcher(this);
  world->Add(*this);
}

void BoxCollider::OnDisable() {
  // The watcher goes first, so that no later move notes a collider that the world has dropped.
  GetTransform().SetWatcher(nullptr);
  world->Remove(*this);
}

void BoxCollider::OnMoved() { world->NoteMove(*this); }

}  // namespace Korvalo::Engine
