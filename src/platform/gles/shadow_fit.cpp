/*
 * Fits an orthographic projection along the sun's direction to the part of the shadowed bounds
 * that the camera sees. It works in a space that is only turned from the world's, so lengths there
 * are world units. The edges of the box and of the frustum are clipped by each other's solid, and
 * the extent found is rounded to a grid of texels, so that shadow edges do not crawl as the camera
 * moves.
 */
#include "platform/gles/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>

namespace Korvalo::Platform {
namespace {

using Engine::Mat4;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

// Texel sizes are powers of 2 in quarter steps of the exponent: 0.3 is rounded up to 2^-1.5, about
// 0.354.
constexpr float sizeStepsPerDoubling = 4;

struct Extent {
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  // Inside out until a point is included, which the test for an empty extent in FitShadows relies
  // on.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

/// A box or a frustum is given by the matrix that turns the cube from -1 to 1 into it.
Vec3 CornerOf(const Mat4& solid, int index) {
  const Vec4 corner = solid * Vec4(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1, 1);
  return Vec3(corner) / corner.w;
}

/// Includes the part of a segment that `toCube` puts inside the cube.
void IncludeClipped(Extent& extent, Vec3 from, Vec3 to, const Mat4& toCube) {
  const Vec4 start = toCube * Vec4(from, 1);
  const Vec4 end = toCube * Vec4(to, 1);
  float enter = 0;
  float leave = 1;
  for (int face = 0; face < 6; ++face) {
    const float side = face % 2 == 0 ? 1 : -1;
    // Not divided by w, so that points behind the eye are clipped too. Depths of -1 and 3 cross
    // the face at 0.25.
    const float startDepth = start.w + side * start[face / 2];
    const float endDepth = end.w + side * end[face / 2];
    if (startDepth < 0 && endDepth < 0) return;
    if (startDepth < 0) enter = std::max(enter, startDepth / (startDepth - endDepth));
    if (endDepth < 0) leave = std::min(leave, startDepth / (startDepth - endDepth));
  }
  if (enter > leave) return;
  extent.Include(glm::mix(from, to, enter));
  extent.Include(glm::mix(from, to, leave));
}

void IncludeEdges(Extent& extent, const Mat4& solid, const Mat4& within) {
  const Mat4 toCube = glm::inverse(within);
  std::array<Vec3, 8> corners;
  for (int corner = 0; corner < 8; ++corner) corners[corner] = CornerOf(solid, corner);
  for (int corner = 0; corner < 8; ++corner) {
    for (const int axis : {1, 2, 4}) {
      // Takes each of the 12 edges once, from the corner that lacks the axis's bit.
      if (corner & axis) continue;
      IncludeClipped(extent, corners[corner], corners[corner | axis], toCube);
    }
  }
}

}  // namespace

std::optional<ShadowFit> FitShadows(const Engine::View& view, const Engine::Lighting& lighting,
                                    int texels) {
  const Mat4 worldToSun =
      glm::mat4_cast(glm::conjugate(Engine::LookRotation(lighting.sunDirection)));
  const Engine::Bounds& bounds = lighting.shadowBounds;
  // The least extent keeps the matrix of flat bounds invertible.
  const Mat4 box = worldToSun * Engine::Compose(bounds.center, Engine::noRotation,
                                                glm::max(bounds.extents, 0.01F));
  const Mat4 frustum = worldToSun * glm::inverse(view.projection * view.worldToView);

  // Every corner of what two convex solids share lies on an edge of one of them.
  Extent seen;
  IncludeEdges(seen, box, frustum);
  IncludeEdges(seen, frustum, box);
  if (seen.min.x >= seen.max.x || seen.min.y >= seen.max.y) return std::nullopt;

  // One texel is held back, because rounding min down can use up to one.
  const Vec2 leastTexel = Vec2(seen.max - seen.min) / static_cast<float>(texels - 1);
  const Vec2 texel =
      glm::exp2(glm::ceil(glm::log2(leastTexel) * sizeStepsPerDoubling) / sizeStepsPerDoubling);
  const Vec2 min = glm::floor(Vec2(seen.min) / texel) * texel;
  const Vec2 max = min + texel * static_cast<float>(texels);
  // Depth spans the whole bounds, since a caster out of view can still throw its shadow into it.
  const Engine::Bounds depth = bounds.Transformed(worldToSun);
  return ShadowFit{
      glm::orthoLH_NO(min.x, max.x, min.y, max.y, depth.Min().z, depth.Max().z) * worldToSun,
      std::max(texel.x, texel.y)};
}

}  // namespace Korvalo::Platform
