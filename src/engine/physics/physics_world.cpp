/*
 * Finds the nearest box along a ray, layer by layer, with a hashed grid that spares short rays
 * most of the colliders. Moves are only noted as they happen; the next ray cast that includes the
 * layer recomputes the extents of what moved and lists it anew before it searches. In each layer
 * `colliders`, `extents` and `cells` run in parallel, indexed by a collider's `place`, while the
 * buckets and `large` hold pointers and follow from `cells`. Whatever changes a collider's cells
 * must therefore take it out of its old buckets first, or rebuild them all.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace Korvalo::Engine {

std::optional<RayHit> PhysicsWorld::RayCast(const Ray& ray, float maxDistance, LayerMask mask) {
  std::optional<RayHit> nearest;
  // Each pass clears the lowest set bit: a mask of binary 1010 visits layer 1, then layer 3.
  for (; mask != 0; mask &= mask - 1) {
    Layer& layer = layers[std::countr_zero(mask)];
    layer.UpdateExtents();
    layer.Cast(ray, maxDistance, nearest);
  }
  return nearest;
}

void PhysicsWorld::Layer::UpdateExtents() {
  // With 100 colliders, 26 moves rebuild the buckets and 25 do not.
  constexpr float margin = 1e-3F;  // So that rounding never hides a hit on the very edge.
  // When much of the layer has moved at once, as it does when what carries many colliders moves,
  // listing every collider anew costs less than taking each out of its crowded buckets.
  const bool listAnew = moved.size() > colliders.size() / 4;
  for (BoxCollider* collider : moved) {
    const Bounds box = collider->box.Transformed(collider->GetTransform().LocalToWorld());
    const Extent& extent = extents[collider->place] = {box.Min() - margin, box.Max() + margin};
    collider->hasMoved = false;
    if (listAnew) {
      // The buckets disagree with `cells` from here until ListAll, so Relist, which looks for the
      // old entries, must not be mixed into this branch.
      cells[collider->place] = CellsFor(cells[collider->place], extent);
    } else {
      Relist(*collider);
    }
  }
  if (listAnew) ListAll();
  moved.clear();
}

void PhysicsWorld::Layer::Cast(const Ray& ray, float maxDistance,
                               std::optional<RayHit>& nearest) const {
  const Vec3 end = ray.PointAt(maxDistance);
  // The box around the whole ray, not the ray itself: a long diagonal covers many cells that it
  // never crosses, and soon more than `mostCells`.
  const Extent reach{glm::min(ray.origin, end), glm::max(ray.origin, end)};
  BoxCollider* best = nullptr;
  float bestDistance = 0;
  const auto test = [&](BoxCollider* collider) {
    const Extent& extent = extents[collider->place];
    if (extent.min.z > reach.max.z || extent.max.z < reach.min.z || extent.min.x > reach.max.x ||
        extent.max.x < reach.min.x || extent.min.y > reach.max.y || extent.max.y < reach.min.y) {
      return;
    }
    const std::optional<float> distance = collider->Intersect(ray);
    if (!distance || *distance > maxDistance) return;
    // A tie goes to the earlier place, in whatever order the buckets are passed.
    if (!best || *distance < bestDistance ||
        (*distance == bestDistance && collider->place < best->place)) {
      best = collider;
      bestDistance = *distance;
    }
  };

  const Cells covered = CellsOf(reach);
  // A ray that covers too many cells tests the whole layer. `colliders` includes those in `large`,
  // so they need no pass of their own here.
  if (covered.IsEmpty() || buckets.empty()) {
    for (BoxCollider* collider : colliders) test(collider);
  } else {
    // A collider may turn up in several of these buckets; testing it again changes nothing, as it
    // is neither nearer nor earlier than itself.
    ForEachBucket(covered, [&](std::size_t bucket) {
      for (BoxCollider* collider : buckets[bucket]) test(collider);
    });
    for (BoxCollider* collider : large) test(collider);
  }
  // On equal distances the hit from the lower layer stays, since layers are passed in ascending
  // order.
  if (best && (!nearest || bestDistance < nearest->distance)) {
    nearest = {best, bestDistance, ray.PointAt(bestDistance)};
  }
}

void PhysicsWorld::Layer::Relist(BoxCollider& collider) {
  Cells& listed = cells[collider.place];
  const Cells now = CellsFor(listed, extents[collider.place]);
  if (now == listed) return;
  // Unlist finds the old entries through `cells`, so it has to run before `listed` is overwritten.
  Unlist(collider);
  listed = now;
  List(collider);
}

void PhysicsWorld::Layer::List(BoxCollider& collider) {
  const Cells& listed = cells[collider.place];
  if (listed.IsEmpty()) {
    large.push_back(&collider);
  } else {
    ForEachBucket(listed, [&](std::size_t bucket) { buckets[bucket].push_back(&collider); });
  }
}

void PhysicsWorld::Layer::ListAll() {
  for (std::vector<BoxCollider*>& bucket : buckets) bucket.clear();
  large.clear();
  for (BoxCollider* collider : colliders) List(*collider);
}

void PhysicsWorld::Layer::Unlist(BoxCollider& collider) {
  const Cells& listed = cells[collider.place];
  // From the back, where those that keep moving are, away from those that stand still.
  const auto drop = [&collider](std::vector<BoxCollider*>& list) {
    const auto found = std::find(list.rbegin(), list.rend(), &collider);
    assert(found != list.rend());
    *found = list.back();
    list.pop_back();
  };
  if (listed.IsEmpty()) {
    drop(large);
  } else {
    // If two of its cells share a bucket, the collider is in there twice; each visit drops one
    // entry, which matches what List added.
    ForEachBucket(listed, [&](std::size_t bucket) { drop(buckets[bucket]); });
  }
}

// Keeping the old cells while they still hold the extent saves a collider that moves back and
// forth across a cell's edge from being listed again each time.
PhysicsWorld::Cells PhysicsWorld::Layer::CellsFor(const Cells& listed, const Extent& extent) {
  // Listed under more cells than it needs, it is only looked at more often than it needs.
  return !listed.IsEmpty() && listed.Hold(extent) ? listed : CellsOf(extent);
}

PhysicsWorld::Cells PhysicsWorld::Layer::CellsOf(const Extent& extent) {
  // Beyond this a cell's number would not fit, and what reaches so far is better passed over.
  constexpr float farthest = 1e12F;
  // Written so that what is not finite fails too.
  const auto near = [](float coordinate) { return std::abs(coordinate) < farthest; };
  if (!(near(extent.min.x) && near(extent.min.z) && near(extent.max.x) && near(extent.max.z))) {
    return {};
  }
  const Cells cells{CellOf(extent.min.x, cellWidth), CellOf(extent.min.z, cellLength),
                    CellOf(extent.max.x, cellWidth), CellOf(extent.max.z, cellLength)};
  // Both ends count: columns 3 to 6 and rows 0 to 3 make 4 * 4 = 16 cells, which is still allowed,
  // while one more column makes 20 and gives empty cells.
  const std::int64_t count = (cells.maxX - cells.minX + 1) * (cells.maxZ - cells.minZ + 1);
  return count <= mostCells ? cells : Cells{};
}

bool PhysicsWorld::Cells::Hold(const Extent& extent) const {
  using Layer = PhysicsWorld::Layer;
  const auto at = [](std::int64_t cell, float size) { return static_cast<float>(cell) * size; };
  // The upper bounds are exclusive, because the next cell begins there: column 0 alone holds X
  // from 0 up to, but not including, 2.
  return extent.min.x >= at(minX, Layer::cellWidth) &&
         extent.min.z >= at(minZ, Layer::cellLength) &&
         extent.max.x < at(maxX + 1, Layer::cellWidth) &&
         extent.max.z < at(maxZ + 1, Layer::cellLength);
}

std::size_t PhysicsWorld::Layer::BucketOf(std::int64_t x, std::int64_t z) {
  // The casts make negative cells wrap around instead of giving a negative index: cell (1, 0)
  // falls into bucket 93 and cell (-1, 0) into bucket 419.
  const auto mixed =
      static_cast<std::uint64_t>(x) * 73'856'093U ^ static_cast<std::uint64_t>(z) * 19'349'663U;
  return mixed % bucketCount;
}

template <class Visit>
void PhysicsWorld::Layer::ForEachBucket(const Cells& cells, Visit visit) {
  for (std::int64_t x = cells.minX; x <= cells.maxX; ++x) {
    for (std::int64_t z = cells.minZ; z <= cells.maxZ; ++z) visit(BucketOf(x, z));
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
  if (layer.buckets.empty()) layer.buckets.resize(Layer::bucketCount);
  collider.place = layer.colliders.size();
  layer.colliders.push_back(&collider);
  layer.extents.emplace_back();
  layer.cells.emplace_back();
  // Its cells are still empty, which stands for `large`, so Unlist works even if it is removed
  // before any ray is cast. NoteMove then has the next update compute its real extent.
  layer.large.push_back(&collider);
  NoteMove(collider);
}

void PhysicsWorld::Remove(BoxCollider& collider) {
  Layer& layer = layers.at(collider.layer);
  // A pointer left in `moved` would be followed by the next update, after the collider may be
  // gone.
  if (std::exchange(collider.hasMoved, false)) std::erase(layer.moved, &collider);
  layer.Unlist(collider);
  // The last collider takes over the vacated place in all three lists. Unlist must come before
  // this, as it reads the cells at the old place; the buckets need no change for the one that
  // moves, since they hold pointers.
  layer.colliders.back()->place = collider.place;
  layer.colliders[collider.place] = layer.colliders.back();
  layer.extents[collider.place] = layer.extents.back();
  layer.cells[collider.place] = layer.cells.back();
  layer.colliders.pop_back();
  layer.extents.pop_back();
  layer.cells.pop_back();
}

void PhysicsWorld::NoteMove(BoxCollider& collider) {
  // The flag keeps a collider in `moved` only once, however often it moves between two casts.
  if (!std::exchange(collider.hasMoved, true)) layers[collider.layer].moved.push_back(&collider);
}

}  // namespace Korvalo::Engine
