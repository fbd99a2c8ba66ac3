#include "engine/core/math.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Korvalo::Engine {
namespace {

/// Worked out one float at a time, as the world's matrices and boxes always were.
Vec3 OneByOne(const Mat4& m, Vec3 p, float moved) {
  Vec3 result;
  for (int i = 0; i < 3; ++i) {
    result[i] = m[0][i] * p.x + m[1][i] * p.y + m[2][i] * p.z + m[3][i] * moved;
  }
  return result;
}

Vec3 ReachOneByOne(const Mat4& m, Vec3 e) {
  Vec3 result;
  for (int i = 0; i < 3; ++i) {
    result[i] = std::fabs(m[0][i]) * e.x + std::fabs(m[1][i]) * e.y + std::fabs(m[2][i]) * e.z;
  }
  return result;
}

// What is drawn depends on these to the last bit, so they are compared exactly.
TEST(MathTest, PointsVectorsAndBoxesComeOutToTheBitAsSumsOfSingleFloats) {
  const Mat4 matrices[] = {
      Mat4(1),
      Compose({0.1F, -3.7F, 1e4F}, Euler({33, -71, 12.5F}), {0.3F, -2, 7}),
      Compose({-5e-3F, 8, -0.25F}, Euler({-179, 0.01F, 90}), Vec3(1e-3F)),
  };
  const Bounds box{{0.7F, -1.3F, 2.9F}, {0.11F, 3.3F, 0.05F}};
  for (const Mat4& m : matrices) {
    EXPECT_EQ(TransformPoint(m, box.center), OneByOne(m, box.center, 1));
    EXPECT_EQ(TransformVector(m, box.center), OneByOne(m, box.center, 0));
    const Bounds moved = box.Transformed(m);
    EXPECT_EQ(moved.center, OneByOne(m, box.center, 1));
    EXPECT_EQ(moved.extents, ReachOneByOne(m, box.extents));
  }
}

}  // namespace
}  // namespace Korvalo::Engine
