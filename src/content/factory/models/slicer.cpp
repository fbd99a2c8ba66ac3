#include "content/factory/floor_plan.h"
#include "content/factory/models/models.h"
#include "content/factory/models/props.h"
#include "content/factory/models/shades.h"
#include "content/modelling/shapes.h"

namespace Korvalo::Content::Models {
namespace {

using namespace Shapes;
using namespace FloorPlan;
using Engine::Axis;
using Engine::Vec3;

constexpr float postHeight = 1.5F;
constexpr float postX = beltWidth / 2 + 0.2F;

/// A toothed wheel that faces the player: the slicer's badge.
Model SawBlade(float radius) {
  const Model tooth = Cutout({{-0.12F, 0}, {0.12F, 0.16F}, {0.12F, 0}}, 0.05F, Colors::mist);
  Model blade = Cylinder(radius, 0.06F, Colors::mist, 16);
  blade += tooth.Turned({0, 0, 90}).At({0.04F - radius, 0, 0}).Circled(12);
  blade += Puck(radius / 3, 0.14F, Colors::coral);
  return blade.Along(Axis::X);
}

}  // namespace

Model SlicerBody() {
  constexpr Vec3 size{1.3F, 1.9F, 1.7F};
  Model body = BevelledBox({size.x + 0.2F, 0.18F, size.z + 0.2F}, 0.06F, Colors::ink);
  body += RoundedBox(size, 0.24F, Colors::slate);
  body += RoundedBox({size.x + 0.1F, 0.3F, size.z + 0.1F}, 0.14F, Colors::gold)
              .At({0, size.y - 0.2F, 0});
  body += SawBlade(0.45F).At({size.x / 2, 1.0F, 0});
  body += Puck(0.26F, 0.1F, Colors::ink).At({0, size.y + 0.1F, 0});
  body += Ball(0.22F, Colors::coral, 12).At({0, size.y + 0.06F, 0});
  return body.At({pressBody.x, 0, 0});
}

Model SlicerFrame() {
  Model post = BevelledBox({0.24F, 0.62F, 0.9F}, 0.07F, Colors::slate);
  post += Cylinder(0.07F, postHeight, Colors::mist, 8).Paired({0, 0, 0.22F});
  post += BevelledBox({0.24F, 0.16F, 0.72F}, 0.06F, Colors::slate).At({0, postHeight, 0});
  return post.Paired({postX, 0, 0});
}

Model Knife() {
  constexpr int stripes = 7;
  constexpr float bladeHeight = 0.34F;
  constexpr Vec3 stripe{2 * (postX + 0.1F) / stripes, 0.2F, 0.62F};
  Model knife =
      Cutout({{0, 0}, {-0.2F, bladeHeight}, {0.2F, bladeHeight}}, beltWidth, Engine::white)
          .At({-beltWidth / 2, 0, 0});
  for (int i = 0; i < stripes; ++i) {
    const float x = (static_cast<float>(i) - (stripes - 1) / 2.0F) * stripe.x;
    knife += Box(stripe, i % 2 == 0 ? Colors::gold : Colors::ink).At({x, bladeHeight, 0});
  }
  return knife;
}

}  // namespace Korvalo::Content::Models
