/*
 * Small helpers that take colours, vectors and rotations by value and return a new result, so the
 * caller's own value stays as it was.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace Korvalo::Utility::Extentions {

namespace ColorExtentions {

inline Engine::Color SetAlpha(Engine::Color color, float alphaValue) {
  return {color.r, color.g, color.b, alphaValue};
}

}  // namespace ColorExtentions

namespace Vector2Extentions {

inline Engine::Vec3 GetVector3AsXY(Engine::Vec2 v) { return {v.x, v.y, 0}; }
inline Engine::Vec3 GetVector3AsXZ(Engine::Vec2 v) { return {v.x, 0, v.y}; }
inline float GetMin(Engine::Vec2 v) { return std::min(v.x, v.y); }
inline float GetMax(Engine::Vec2 v) { return std::max(v.x, v.y); }
/// Both ends are included, in either order.
inline bool IsInBetween(Engine::Vec2 v, float value) {
  // For v = (5, 2) the range is 2 to 5, so 2 and 3.5 pass and 6 does not.
  return GetMin(v) <= value && value <= GetMax(v);
}

}  // namespace Vector2Extentions

namespace Vector3Extentions {

inline Engine::Vec2 GetVector2AsXY(Engine::Vec3 v) { return {v.x, v.y}; }
// The z lands in y; GetVector3AsXZ puts it back, with a height of 0.
inline Engine::Vec2 GetVector2AsXZ(Engine::Vec3 v) { return {v.x, v.z}; }
inline Engine::Vec3 SetX(Engine::Vec3 v, float x) { return {x, v.y, v.z}; }
inline Engine::Vec3 SetY(Engine::Vec3 v, float y) { return {v.x, y, v.z}; }
inline Engine::Vec3 SetZ(Engine::Vec3 v, float z) { return {v.x, v.y, z}; }
inline Engine::Vec3 ZeroX(Engine::Vec3 v) { return SetX(v, 0); }
inline Engine::Vec3 ZeroY(Engine::Vec3 v) { return SetY(v, 0); }
inline Engine::Vec3 ZeroZ(Engine::Vec3 v) { return SetZ(v, 0); }

}  // namespace Vector3Extentions

namespace QuaternionExtentions {

/// Limits the turn about each axis, in degrees. The result has a w of 1 and is not normalised.
inline Engine::Quat ClampRotation(Engine::Quat q, Engine::Vec3 boundsMin, Engine::Vec3 boundsMax) {
  // A component divided by w is the tangent of half the turn. With x = 1 and w = 1 the turn is 90
  // degrees; a maximum of 60 makes the result tan(30), about 0.577.
  const auto clamped = [&](float component, int axis) {
    // The test for 0 avoids 0 / 0 when w is 0 as well.
    const float angle = component == 0 ? 0 : glm::degrees(2 * std::atan(component / q.w));
    const float limited =
        angle < boundsMin[axis] ? boundsMin[axis] : std::min(angle, boundsMax[axis]);
    return std::tan(glm::radians(limited) / 2);
  };
  // The components are already divided by w, so w becomes 1.
  return {1, clamped(q.x, 0), clamped(q.y, 1), clamped(q.z, 2)};
}

}  // namespace QuaternionExtentions
}  // namespace Korvalo::Utility::Extentions
