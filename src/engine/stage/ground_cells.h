#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/stage/frustum.h"

namespace Korvalo::Engine {

/// From the height of a shadow's caster to where its shadow leaves the shadowed space.
inline Vec3 ShadowSweep(float top, const Lighting& lighting) {
  const float drop = top - lighting.shadowBounds.Min().y;
  return lighting.sunDirection * (drop / std::max(-lighting.sunDirection.y, 0.1F));
}

/// Squares of the ground, each with a box around every drawable that has stood in it, so that a
/// frame passes over the drawables of a cell that it does not see without a test for each. Most
/// of the world stands still and out of sight. A cell's box only grows: a drawable that moves on
/// leaves it larger than it needs to be, which costs only a test now and then.
class GroundCells {
 public:
  /// How much of a cell a frame's camera sees.
  enum class Seen : std::uint8_t {
    Not,         // Neither the cell nor any shadow cast from it.
    ShadowOnly,  // Not the cell, but perhaps a shadow cast from it.
    Partly,      // Each of its drawables must be tested.
    Wholly,
  };

  /// Stands for a box that is too large for a cell, or too far off: it is tested on its own.
  static constexpr std::uint32_t alone = std::numeric_limits<std::uint32_t>::max();

  /// The cell that holds `box` now, grown around it if need be. `was` is the one that held the
  /// drawable before, which most often still does.
  std::uint32_t Place(const Bounds& box, std::uint32_t was) {
    const Vec3 min = box.Min() - margin;
    const Vec3 max = box.Max() + margin;
    // Most often it moves within the space that it has passed through before.
    if (was != alone && cells[was].Holds(min, max)) return was;
    return Relist(box, min, max, was);
  }
  /// What a frame sees of each cell. A cell that grows later in the frame is seen only partly
  /// until the next look.
  void Look(const Frustum& frustum, const Lighting& lighting);
  Seen Of(std::uint32_t cell) const { return cell == alone ? Seen::Partly : seen[cell]; }
  /// Whether a box in a cell that a frame sees so is in its view.
  static bool InView(Seen seen, const Frustum& frustum, const Bounds& box) {
    return seen == Seen::Wholly || (seen == Seen::Partly && frustum.Touches(box));
  }

 private:
  struct Cell {
    std::int32_t x = 0;
    std::int32_t z = 0;
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Holds(Vec3 low, Vec3 high) const {
      return low.x >= min.x && low.y >= min.y && low.z >= min.z && high.x <= max.x &&
             high.y <= max.y && high.z <= max.z;
    }
  };

  /// World units, along X and along Z.
  static constexpr float cellSize = 4;
  /// Around each box that a cell takes in, so that rounding never makes a cell's test stricter
  /// than the test of a drawable in it.
  static constexpr float margin = 0.01F;

  static Seen Judge(const Cell& cell, const Frustum& frustum, const Lighting& lighting);
  /// With `min` and `max` the box's corners and margin.
  std::uint32_t Relist(const Bounds& box, Vec3 min, Vec3 max, std::uint32_t was);
  std::uint32_t Find(std::int32_t x, std::int32_t z);

  std::vector<Cell> cells;
  std::vector<Seen> seen;                                    // By cell, for this frame.
  std::unordered_map<std::uint64_t, std::uint32_t> numbers;  // Of the cells, by where they lie.
};

}  // namespace Korvalo::Engine
