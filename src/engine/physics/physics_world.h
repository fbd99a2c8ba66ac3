#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"

namespace Korvalo::Engine {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

struct RayHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};
};

/// Answers ray casts against the enabled colliders, where they stand at that moment.
class PhysicsWorld {
 public:
  static constexpr float unlimited = std::numeric_limits<float>::max();

  /// The nearest hit.
  std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = unlimited,
                                LayerMask mask = allLayers);
  /// The enabled ones, in no particular order.
  std::vector<const BoxCollider*> Colliders(LayerMask mask) const;

 private:
  friend BoxCollider;

  struct Extent {
    Vec3 min{0};
    Vec3 max{0};
  };

  /// The extents lie side by side, so a cast passes over a thousand colliders without touching one.
  struct Layer {
    void UpdateExtents();
    void Cast(const Ray& ray, float maxDistance, std::optional<RayHit>& nearest) const;

    std::vector<BoxCollider*> colliders;
    std::vector<Extent> extents;
    std::vector<BoxCollider*> moved;
  };

  void Add(BoxCollider& collider);
  void Remove(BoxCollider& collider);
  void NoteMove(BoxCollider& collider);

  std::array<Layer, 32> layers;
};

}  // namespace Korvalo::Engine
