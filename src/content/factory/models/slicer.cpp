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

constexpr float postHeight = 1.7F;
constexpr float postX = beltWidth / 2 + 0.12F;
/// The underside of the bar that holds a blade, from the blade's edge.
constexpr Vec3 holder{0, 0.4F, -0.75F};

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
  body += RoundedBox(size, 0.24F, Colors::dado);
  body += RoundedBox({size.x + 0.1F, 0.3F, size.z + 0.1F}, 0.14F, Colors::cream)
              .At({0, size.y - 0.2F, 0});
  body += SawBlade(0.45F).At({size.x / 2, 1.0F, 0});
  body += Puck(0.26F, 0.1F, Colors::ink).At({0, size.y + 0.1F, 0});
  body += Ball(0.22F, Colors::coral, 12).At({0, size.y + 0.06F, 0});
  return body.At({pressBody.x, 0, holder.z});
}

Model SlicerFrame() {
  Model post = BevelledBox({0.24F, 0.62F, 0.8F}, 0.07F, Colors::slate);
  post += Cylinder(0.07F, postHeight, Colors::mist, 8);
  post += Ball(0.11F, Colors::gold).At({0, postHeight - 0.04F, 0});
  return post.Paired({postX, 0, 0}).At({0, 0, holder.z});
}

Model Knife() {
  // The blade leans back, because the player would see an upright one only edge on.
  constexpr Engine::Vec2 top{holder.z, holder.y + 0.1F};
  constexpr Engine::Vec2 ground = top * 0.3F;  // Where the polished edge begins.
  constexpr Engine::Vec2 back{-0.12F, 0};
  Model blade = Cutout({{0, 0}, ground, ground + back}, beltWidth, Engine::white);
  blade += Cutout({ground, top, top + back, ground + back}, beltWidth, Colors::steel);

  Model knife = blade.At({-beltWidth / 2, 0, 0});
  knife += BevelledBox({2 * postX + 0.2F, 0.26F, 0.34F}, 0.09F, Colors::coral).At(holder);
  knife +=
      Disc(0.06F, Colors::cream, 8).Repeated(3, {0.5F, 0, 0}).At(holder + Vec3(-0.5F, 0.265F, 0));
  return knife;
}

}  // namespace Korvalo::Content::Models
