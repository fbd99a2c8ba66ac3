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

  /// Cells of the XZ plane that an extent covers, both ends included; none while min > max.
  struct Cells {
    std::int64_t minX = 0;
    std::int64_t minZ = 0;
    std::int64_t maxX = -1;
    std::int64_t maxZ = -1;

    bool IsEmpty() const { return minX > maxX; }
    /// Whether the extent lies within them.
    bool Hold(const Extent& extent) const;
    bool operator==(const Cells&) const = default;
  };

  /// A collider is listed under each cell that its extent covers, in a fixed number of buckets
  /// that cells share, so that a short ray looks at the few colliders near it. Cells far apart
  /// may share a bucket, which costs only a test of their extents.
  struct Layer {
    /// World units. Cells are long along Z, the way that things glide in this world, so that a
    /// glide seldom takes a collider out of the cells under which it is listed.
    static constexpr float cellWidth = 2;
    static constexpr float cellLength = 8;
    static constexpr std::size_t bucketCount = 512;
    /// A collider or ray that covers more cells than this is looked at without them.
    static constexpr std::int64_t mostCells = 16;

    void UpdateExtents();
    void Cast(const Ray& ray, float maxDistance, std::optional<RayHit>& nearest) const;
    /// Lists it where its extent now lies.
    void Relist(BoxCollider& collider);
    /// Under the cells kept for it.
    void List(BoxCollider& collider);
    void ListAll();
    void Unlist(BoxCollider& collider);

    /// Those that it is listed under now while they hold the extent, or else its own.
    static Cells CellsFor(const Cells& listed, const Extent& extent);
    /// Empty when there are too many.
    static Cells CellsOf(const Extent& extent);
    static std::size_t BucketOf(std::int64_t x, std::int64_t z);
    template <class Visit>
    static void ForEachBucket(const Cells& cells, Visit visit);

    std::vector<BoxCollider*> colliders;
    std::vector<Extent> extents;
    std::vector<Cells> cells;  // Where each collider is listed; empty for those in `large`.
    std::vector<BoxCollider*> moved;
    /// Made with the layer's first collider: most layers never have one.
    std::vector<std::vector<BoxCollider*>> buckets;
    /// Those whose extent covers too many cells, and those whose extent is not known yet.
    std::vector<BoxCollider*> large;
  };

  void Add(BoxCollider& collider);
  void Remove(BoxCollider& collider);
  void NoteMove(BoxCollider& collider);

  std::array<Layer, 32> layers;
};

}  // namespace Korvalo::Engine
