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
    for (const Vec4& plane : planes) {
      if (Reach(plane, box) < 0) return false;
    }
    return true;
  }

  /// The same for all the space that the box passes through when it is moved by `sweep`.
  bool TouchesSwept(const Bounds& box, Vec3 sweep) const {
    for (const Vec4& plane : planes) {
      if (Reach(plane, box) + glm::max(0.0F, glm::dot(Vec3(plane), sweep)) < 0) return false;
    }
    return true;
  }

 private:
  /// Negative when all of the box is outside the plane.
  static float Reach(const Vec4& plane, const Bounds& box) {
    const Vec3 normal(plane);
    return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents) + plane.w;
  }

  std::array<Vec4, 6> planes;
};

inline Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

}  // namespace Korvalo::Engine
