#pragma once

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace Korvalo::Engine {

/// The part of the world that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// May say yes to a box that only comes close to a corner.
  bool Touches(const Bounds& box) const {
    return AllInside(Reach(groups[0], box), Reach(groups[1], box));
  }

  /// Whether all of the box is inside.
  bool Holds(const Bounds& box) const {
    const auto within = [&box](const Group& group) {
      return Reach(group, box) - 2.0F * Spread(group, box.extents);
    };
    return AllInside(within(groups[0]), within(groups[1]));
  }

  /// The same for all the space that the box passes through when it is moved by `sweep`.
  bool TouchesSwept(const Bounds& box, Vec3 sweep) const {
    const auto swept = [&box, sweep](const Group& group) {
      const Lanes along = group.x * sweep.x + group.y * sweep.y + group.z * sweep.z;
      return Reach(group, box) + (along > 0.0F ? along : Lanes{});
    };
    return AllInside(swept(groups[0]), swept(groups[1]));
  }

 private:
  /// Four planes side by side, a lane each: the six planes fill one group and half of another,
  /// whose other lanes hold planes that every box is inside of.
  struct Group {
    Lanes x{}, y{}, z{}, w{1, 1, 1, 1};
    /// The sizes of each plane's normal along the axes, by which a box's half size reaches out.
    Lanes spanX{}, spanY{}, spanZ{};
  };

  /// Negative when all of the box is outside the plane. Each lane is summed in the order of
  /// dot(normal, centre) + dot(span, half size) + w.
  static Lanes Reach(const Group& group, const Bounds& box) {
    const Vec3 c = box.center;
    return group.x * c.x + group.y * c.y + group.z * c.z + Spread(group, box.extents) + group.w;
  }
  static Lanes Spread(const Group& group, Vec3 extents) {
    return group.spanX * extents.x + group.spanY * extents.y + group.spanZ * extents.z;
  }
  static bool AllInside(Lanes first, Lanes second) {
    const auto outside = (first < 0.0F) | (second < 0.0F);
    return (outside[0] | outside[1] | outside[2] | outside[3]) == 0;
  }

  std::array<Group, 2> groups;
};

inline Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  const std::array<Vec4, 6> planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                      rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (std::size_t i = 0; i < planes.size(); ++i) {
    Group& group = groups[i / 4];
    const std::size_t lane = i % 4;
    const Vec4& plane = planes[i];
    group.x[lane] = plane.x;
    group.y[lane] = plane.y;
    group.z[lane] = plane.z;
    group.w[lane] = plane.w;
    group.spanX[lane] = std::abs(plane.x);
    group.spanY[lane] = std::abs(plane.y);
    group.spanZ[lane] = std::abs(plane.z);
  }
}

}  // namespace Korvalo::Engine
