/*
 * Builds and takes apart rotations and transforms for a left-handed space with Y up. Euler,
 * EulerAngles and LookRotation share one convention, in which a positive pitch looks down.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvalo::Engine {

namespace {

/// The size of each lane, as std::fabs gives it: the sign bit cleared.
Lanes Size(const Vec4& column) {
  using Bits = std::uint32_t __attribute__((vector_size(16)));
  constexpr std::uint32_t noSign = 0x7fff'ffff;
  return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(LanesOf(column)) &
                                 Bits{noSign, noSign, noSign, noSign});
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Signs are dropped so that the axes add up instead of cancelling: a box with extents of 1,
  // turned by 45 degrees about Z, reaches 1.414 along X and Y.
  const Lanes reach =
      Size(matrix[0]) * extents.x + Size(matrix[1]) * extents.y + Size(matrix[2]) * extents.z;
  return {TransformPoint(matrix, center), Vec4Of(reach)};
}

Ray::Ray(Vec3 origin, Vec3 direction)
    : origin(origin), direction(direction == Vec3(0) ? direction : glm::normalize(direction)) {}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 basis = rotation == noRotation ? Mat3(1) : glm::mat3_cast(rotation);
  // Scaling the columns of the rotation applies the scale before it, along the object's own axes.
  return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
          Vec4(position, 1)};
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, worldUp) * glm::angleAxis(angles.x, worldRight) *
         glm::angleAxis(angles.z, worldForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Mat3 basis = glm::mat3_cast(rotation);
  // The turned forward axis has a Y of minus the sine of the pitch. Rounding can push it just past
  // 1, where asin would give NaN.
  const float sinPitch = std::clamp(-basis[2].y, -1.0F, 1.0F);
  // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
  const bool vertical = std::abs(sinPitch) > 0.999999F;
  const float yaw =
      vertical ? std::atan2(-basis[0].z, basis[0].x) : std::atan2(basis[2].x, basis[2].z);
  const float roll = vertical ? 0 : std::atan2(basis[0].y, basis[1].y);
  return glm::degrees(Vec3(std::asin(sinPitch), yaw, roll));
}

Quat LookRotation(Vec3 forward) {
  if (forward == Vec3(0)) return noRotation;
  const Vec3 direction = glm::normalize(forward);
  const bool vertical = std::abs(direction.y) > 0.999999F;
  // Near the vertical, worldUp is parallel to the direction and fixes no roll. Straight up takes
  // backward as its up axis, straight down takes forward.
  return glm::quatLookAtLH(direction, vertical ? worldForward * -direction.y : worldUp);
}

}  // namespace Korvalo::Engine
