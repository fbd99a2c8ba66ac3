/*
 * Compares points within a thousandth of a unit, and prints them readably through a `PrintTo` that
 * GoogleTest finds in `glm`.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace glm

namespace Korvalo::Testing {

MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Engine::Vec3(x, y, z)) < 1e-3F; }

}  // namespace Korvalo::Testing
