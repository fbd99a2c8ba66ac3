/*
 * Checks how FitShadows places the shadow map for a given camera: tightly around what is seen, in
 * steps of whole texels, and not at all when nothing that takes shadows is in view.
 */
#include "platform/gles/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

namespace Korvalo::Platform {
namespace {

using namespace Engine;

constexpr int texels = 1000;
const Lighting lighting{.sunDirection = glm::normalize(Vec3(0.3F, -1, 0.5F)),
                        .shadowBounds = {{0, 2, 0}, {500, 2, 500}}};

View LookingAt(Vec3 target, Vec3 fromOffset = {8, 12, 0}) {
  return {glm::lookAtLH(target + fromOffset, target, worldUp),
          glm::perspectiveLH_NO(0.8F, 0.6F, 0.3F, 1000.0F)};
}

TEST(ShadowFitTest, SpendsTheMapOnWhatIsSeenAndFollowsTheCameraByWholeTexels) {
  const ShadowFit first = FitShadows(LookingAt(Vec3(0)), lighting, texels).value();
  // The width of the map in world units: below 30, though the shadow bounds are 500 across.
  EXPECT_LT(first.texelSize * texels, 30);

  const Vec3 target(0, 0, 40.123F);
  const ShadowFit moved = FitShadows(LookingAt(target), lighting, texels).value();
  EXPECT_TRUE(
      glm::all(glm::lessThan(glm::abs(TransformPoint(moved.worldToClip, target)), Vec3(1))));
  // Clip space is 2 wide, so half the texel count turns a shift in it into texels: 0.014 becomes
  // 7. A fraction would make shadow edges crawl as the camera moves.
  const Vec2 shift = Vec2(moved.worldToClip[3] - first.worldToClip[3]) * (texels / 2.0F);
  EXPECT_LT(glm::length(shift - glm::round(shift)), 0.01F);
}

TEST(ShadowFitTest, NeedsNoMapWhenTheCameraLooksAway) {
  // The eye is at a height of 38 and looks up, away from bounds that lie at a height of 2.
  EXPECT_FALSE(FitShadows(LookingAt({0, 50, 0}, {8, -12, 0}), lighting, texels));
}

}  // namespace
}  // namespace Korvalo::Platform
