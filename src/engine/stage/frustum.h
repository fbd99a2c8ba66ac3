#pragma once

#include <array>

#include "engine/core/math.h"

namespace Korvalo::Engine {

/// The part of the world that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// May say yes to a box that only comes close to a corner.
  bool Touches(const Bounds& box) const {
    for (std::size_t i = 0; i < planes.size(); ++i) {
      if (Reach(i, box) < 0) return false;
    }
    return true;
  }

  /// Whether all of the box is inside.
  bool Holds(const Bounds& box) const {
    for (std::size_t i = 0; i < planes.size(); ++i) {
      if (Reach(i, box) - 2 * glm::dot(spans[i], box.extents) < 0) return false;
    }
    return true;
  }

  /// The same for all the space that the box passes through when it is moved by `sweep`.
  bool TouchesSwept(const Bounds& box, Vec3 sweep) const {
    for (std::size_t i = 0; i < planes.size(); ++i) {
      if (Reach(i, box) + glm::max(0.0F, glm::dot(Vec3(planes[i]), sweep)) < 0) return false;
    }
    return true;
  }

 private:
  /// Negative when all of the box is outside the plane.
  float Reach(std::size_t plane, const Bounds& box) const {
    return glm::dot(Vec3(planes[plane]), box.center) + glm::dot(spans[plane], box.extents) +
           planes[plane].w;
  }

  std::array<Vec4, 6> planes;
  /// The sizes of each plane's normal along the axes, by which a box's half size reaches out.
  std::array<Vec3, 6> spans;
};

inline Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (std::size_t i = 0; i < planes.size(); ++i) spans[i] = glm::abs(Vec3(planes[i]));
}

}  // namespace Korvalo::Engine
