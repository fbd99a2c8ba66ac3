/*
 * Assembles the hall's decorations from a few primitive shapes. Round parts are made upright and
 * then laid along X where they must face the player, and larger props reuse smaller ones: the
 * forklift carries a worker and a crate. Details stand slightly proud of the surface beneath them,
 * since faces in one plane would flicker, so a change of size must keep these small margins.
 */
#include "content/factory/models/props.h"

#include "content/factory/models/shades.h"
#include "content/modelling/shapes.h"

namespace Korvalo::Content::Props {
namespace {

using namespace Shapes;
using Engine::Axis;
using Engine::Vec3;

/// Two axles, `base` apart, across a body `width` wide.
Model Wheels(float radius, float width, float base) {
  Model axle = Puck(radius, width, Colors::ink);
  axle += Puck(radius / 2, width + 0.04F, Colors::mist, 8);
  // Each axle is a single roller across the full width. Once laid along X it starts at 0, so it is
  // moved back by half its width and up by its radius to rest on the ground.
  return axle.Along(Axis::X).Paired({0, 0, base / 2}).At({-width / 2, radius, 0});
}

}  // namespace

Model Gauge(float radius) {
  Model gauge = Puck(radius, 0.1F, Colors::slate, 16);
  gauge += Disc(radius * 0.74F, Engine::white, 16).At({0, 0.105F, 0});
  // Shifted before it is turned, so that the needle pivots about the dial's centre. It reaches 0.6
  // of the radius to one side and 0.1 to the other.
  gauge += Tile({radius * 0.7F, radius / 6}, Colors::deepCoral)
               .At({-radius / 4, 0.11F, 0})
               .Turned({0, 40, 0});
  return gauge.Along(Axis::X);
}

Model Crate() {
  constexpr Vec3 size{0.9F, 0.7F, 0.9F};
  Model crate = BevelledBox(size, 0.05F, Colors::wood);
  // Wraps the crate as a strap, 0.01 proud at front, back and top.
  crate += Box({size.x + 0.02F, size.y + 0.01F, 0.2F}, Colors::sand);
  crate +=
      Tile({0.2F, 0.16F}, Colors::deepMint).Along(Axis::X).At({size.x / 2 + 0.005F, 0.24F, 0.26F});
  return crate;
}

Model InkBarrel(Engine::Color color) {
  constexpr float radius = 0.36F;
  constexpr float height = 0.85F;
  Model barrel = Puck(radius, height, color, 16);
  // An open band without top or bottom, 0.01 outside the barrel.
  barrel += Lathe({{radius + 0.01F, 0.28F}, {radius + 0.01F, 0.52F}}, Colors::cream, 16);
  barrel += Disc(0.08F, Colors::ink, 8).At({0.08F, height + 0.005F, 0.1F});
  return barrel;
}

Model SpareRoll() {
  constexpr float height = 1.0F;
  Model roll = Puck(0.46F, height, Colors::paleMint, 16);
  roll += Lathe({{0.47F, 0.3F}, {0.47F, 0.62F}}, Colors::mint, 16);
  roll += Disc(0.14F, Colors::darkWood).At({0, height + 0.005F, 0});
  return roll;
}

Model MoneyBag() {
  // Pairs of radius and height, from the foot up. The last point returns to the axis below the
  // rim, which closes the bag and leaves its mouth hollow.
  Model bag = Lathe({{0.26F, 0},
                     {0.42F, 0.16F},
                     {0.42F, 0.42F},
                     {0.28F, 0.66F},
                     {0.11F, 0.78F},
                     {0.24F, 0.98F},
                     {0, 0.92F}},
                    Colors::wood);
  bag += Cylinder(0.16F, 0.08F, Colors::deepCoral, 8).At({0, 0.74F, 0});
  bag += Cylinder(0.17F, 0.05F, Colors::gold).Turned({0, 0, -72}).At({0.38F, 0.42F, 0});
  return bag;
}

Model GoldBars() {
  constexpr float length = 0.8F;
  constexpr float height = 0.2F;
  constexpr float pitch = 0.4F;
  const Model bar =
      Cutout({{-0.18F, 0}, {-0.12F, height}, {0.12F, height}, {0.18F, 0}}, length, Colors::gold);
  Model pile;
  for (int layer = 0; layer < 3; ++layer) {
    const auto up = static_cast<float>(layer);
    // Each layer has one bar fewer and starts half a pitch further along Z: at -0.4, -0.2 and 0.
    // Its bars thus rest across the gaps of the layer below.
    pile +=
        bar.Repeated(3 - layer, {0, 0, pitch}).At({-length / 2, up * height, (up / 2 - 1) * pitch});
  }
  return pile;
}

Model TrafficCone() {
  Model cone = Box({0.44F, 0.06F, 0.44F}, Colors::coral);
  cone += Lathe({{0.18F, 0}, {0.05F, 0.58F}, {0, 0.58F}}, Colors::coral, 8);
  // Follows the cone's slope: at height 0.25 the cone's radius is about 0.124 and the stripe's
  // 0.135. Both have 8 sides, so that their facets line up.
  cone += Lathe({{0.135F, 0.25F}, {0.1F, 0.4F}}, Engine::white, 8);
  return cone;
}

Model PottedPlant() {
  Model plant = Lathe({{0.22F, 0}, {0.32F, 0.48F}, {0, 0.48F}}, Colors::coral);
  plant += Ball(0.4F, Colors::leaf, 12).At({0, 0.44F, 0});
  plant += Ball(0.26F, Colors::mint).At({0.06F, 1.0F, 0.1F});
  return plant;
}

Model Tree(Engine::Color leaves) {
  Model tree = Cylinder(0.2F, 1.2F, Colors::darkWood, 8);
  tree += Ball(1.1F, leaves, 16).At({0, 0.9F, 0});
  tree += Ball(0.66F, leaves).At({0.4F, 0.9F, 0.8F});
  return tree;
}

Model Worker(Engine::Color overalls) {
  constexpr float neck = 0.58F;
  constexpr float head = 0.25F;
  Model worker =
      Lathe({{0.18F, 0}, {0.25F, 0.2F}, {0.22F, 0.48F}, {0.1F, neck + 0.06F}}, overalls, 8);
  worker += Ball(0.08F, Colors::skin, 4).Paired({0, 0, 0.28F}).At({0.06F, 0.26F, 0});
  worker += Ball(head, Colors::skin, 12).At({0, neck, 0});
  // The eyes are turned by 75 degrees rather than 90, to follow the head's curve above its middle.
  // At this distance they clear it by about 0.01.
  worker += Disc(0.035F, Colors::ink, 8)
                .Paired({0, 0, 0.09F})
                .Turned({0, 0, -75})
                .At({head - 0.008F, neck + head + 0.04F, 0});
  // Tipped and set back, so that the brim leaves the eyes free.
  worker += Lathe({{0.29F, 0}, {0.24F, 0.04F}, {0.17F, 0.17F}, {0, 0.22F}}, Colors::gold)
                .Turned({0, 0, 28})
                .At({-0.07F, neck + head + 0.1F, 0});
  return worker;
}

Model Forklift() {
  constexpr float mastZ = -0.95F;
  Model truck = Wheels(0.28F, 1.3F, 1.0F);
  truck += RoundedBox({1.1F, 0.6F, 1.7F}, 0.18F, Colors::gold).At({0, 0.22F, 0});
  truck += BevelledBox({1.0F, 0.4F, 0.45F}, 0.1F, Colors::slate).At({0, 0.72F, 0.6F});
  truck += Worker(Colors::sky).Turned({0, 40, 0}).At({0, 0.62F, -0.05F});
  // One upright and its tine are built in the middle, then doubled to both sides.
  Model fork = Box({0.12F, 1.8F, 0.12F}, Colors::slate).At({0, 0, mastZ});
  fork += Box({0.14F, 0.06F, 1.0F}, Colors::steel).At({0, 0.2F, mastZ - 0.5F});
  truck += fork.Paired({0.32F, 0, 0});
  truck += Box({0.8F, 0.12F, 0.14F}, Colors::slate).At({0, 1.75F, mastZ});
  // The tines' tops are at 0.2 + 0.06, so the crate rests on them. Its back is at Z = -1.05, just
  // clear of the mast's front at -1.01.
  truck += Crate().At({0, 0.26F, mastZ - 0.55F});
  return truck;
}

Model Van() {
  constexpr float width = 1.7F;
  constexpr float floor = 0.35F;
  Model van = Wheels(0.4F, width + 0.1F, 2.4F);
  van += RoundedBox({width, 1.7F, 2.7F}, 0.2F, Colors::cream).At({0, floor, 0.65F});
  // Overlaps the load's box by 0.15, so that no gap opens between their rounded corners.
  van += RoundedBox({width, 1.3F, 1.5F}, 0.3F, Colors::mint).At({0, floor, -1.3F});
  // One box serves as windscreen and side windows: it stands out 0.03 at each side and 0.045 in
  // front of the cab.
  van += RoundedBox({width + 0.06F, 0.56F, 1.15F}, 0.14F, Colors::slate).At({0, 0.92F, -1.52F});
  van += BevelledBox({width + 0.1F, 0.22F, 0.3F}, 0.08F, Colors::mist).At({0, floor, -2});
  van += BevelledBox({width + 0.04F, 0.4F, 2.74F}, 0.1F, Colors::dado).At({0, floor, 0.65F});
  van += Puck(0.18F, 0.22F, Colors::coral).At({0, floor + 1.3F, -1.2F});
  van += Puck(0.48F, 0.06F, Colors::gold, 16).Along(Axis::X).At({width / 2, 1.36F, 0.65F});
  // Lies 0.005 in front of the badge, which is 0.06 thick.
  van += Ring(0.26F, 0.33F, Colors::deepGold, 16)
             .Along(Axis::X)
             .At({width / 2 + 0.065F, 1.36F, 0.65F});
  return van;
}

}  // namespace Korvalo::Content::Props
