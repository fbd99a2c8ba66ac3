#include "engine/stage/ground_cells.h"

#include <cmath>

namespace Korvalo::Engine {
namespace {

/// Beyond this a cell's number would not fit.
constexpr float farthest = 1e9F;

}  // namespace

std::uint32_t GroundCells::Relist(const Bounds& box, Vec3 min, Vec3 max, std::uint32_t was) {
  // Written so that what is not finite fails too.
  if (!(box.extents.x <= cellSize / 2 && box.extents.z <= cellSize / 2 &&
        std::abs(box.center.x) < farthest && std::abs(box.center.z) < farthest)) {
    return alone;
  }
  const auto x = static_cast<std::int32_t>(CellOf(box.center.x, cellSize));
  const auto z = static_cast<std::int32_t>(CellOf(box.center.z, cellSize));
  const std::uint32_t now =
      was != alone && cells[was].x == x && cells[was].z == z ? was : Find(x, z);
  Cell& cell = cells[now];
  if (cell.Holds(min, max)) return now;
  cell.min = glm::min(cell.min, min);
  cell.max = glm::max(cell.max, max);
  seen[now] = Seen::Partly;
  return now;
}

void GroundCells::Look(const Frustum& frustum, const Lighting& lighting) {
  for (std::size_t i = 0; i < cells.size(); ++i) seen[i] = Judge(cells[i], frustum, lighting);
}

GroundCells::Seen GroundCells::Judge(const Cell& cell, const Frustum& frustum,
                                     const Lighting& lighting) {
  const Bounds box = Bounds::Between(cell.min, cell.max);
  if (frustum.Touches(box)) return frustum.Holds(box) ? Seen::Wholly : Seen::Partly;
  // A drawable's shadow is swept from its top, which lies somewhere between the cell's bottom
  // and its top, and it may lie below the shadowed space: sweep the box along all of that.
  const float low = std::min(cell.min.y, lighting.shadowBounds.Min().y);
  const float high = std::max(cell.max.y, lighting.shadowBounds.Min().y);
  const Bounds lowest{box.center + ShadowSweep(low, lighting), box.extents};
  const Vec3 sweep = ShadowSweep(high, lighting) - ShadowSweep(low, lighting);
  return frustum.TouchesSwept(lowest, sweep) ? Seen::ShadowOnly : Seen::Not;
}

std::uint32_t GroundCells::Find(std::int32_t x, std::int32_t z) {
  const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32U |
                            static_cast<std::uint32_t>(z);
  const auto [found, isNew] = numbers.try_emplace(key, static_cast<std::uint32_t>(cells.size()));
  if (isNew) {
    cells.push_back({x, z});
    seen.push_back(Seen::Partly);
  }
  return found->second;
}

}  // namespace Korvalo::Engine
