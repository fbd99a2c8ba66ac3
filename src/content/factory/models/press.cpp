/*
 * Builds the press from a body, a piston and, for each band, a frame and a stamp. Body, piston and
 * frame share the floor as their zero height, while the stamp is measured from its face, because
 * it is placed and moved on its own. The heights of rod, guide and head all derive from armDisplay
 * and stampStroke, so a change to either moves them together.
 */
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

// Body, piston rod aside, frame and stamp share this finish but not a material: the first are
// shown with the press's own paint, the stamp with stampPaint.
constexpr Finish paint = Finish::Paint();

constexpr Vec3 bodySize{1.4F, 1.55F, 1.9F};
constexpr float plinthHeight = 0.18F;
// The body starts 0.05 inside the plinth and its lid overlaps its top, so this is the top of the
// lid: 0.18 + 1.55 + 0.1 = 1.83.
constexpr float roofHeight = plinthHeight + bodySize.y + 0.1F;
constexpr Vec3 pistonPlace{0, roofHeight, 0.42F};

// The bridge runs beside the stamps: above them it would hide them all from the player.
constexpr float bridgeZ = -0.92F;
constexpr float bridgeBottom = 1.2F;
constexpr Vec3 bridgeSize{bandPitch, 0.36F, 0.42F};

Model InkTank() {
  Model tank = Puck(0.42F, 0.12F, Colors::slate);
  tank += Lathe({{0.34F, 0.1F}, {0.38F, 0.35F}, {0.3F, 0.56F}, {0.12F, 0.68F}}, paint);
  tank += Puck(0.15F, 0.14F, Colors::gold, 8).At({0, 0.66F, 0});
  return tank;
}

/// A gauge and three lamps, to the right of where the bridge meets the body.
Model Controls() {
  Model controls = Props::Gauge(0.34F).At({0, 1.22F, 0});
  float z = -0.24F;
  for (const Engine::Color& color : {Colors::mint, Colors::gold, Colors::cream}) {
    controls += Cylinder(0.08F, 0.05F, color, 8).Along(Axis::X).At({0, 0.68F, z});
    z += 0.24F;
  }
  return controls;
}

Model Pillar() {
  Model pillar = BevelledBox({0.46F, 0.16F, 0.7F}, 0.05F, Colors::slate);
  pillar += BevelledBox({0.36F, bridgeBottom + 0.46F, 0.56F}, 0.09F, paint);
  pillar +=
      Cylinder(0.11F, 0.05F, Colors::gold, 8).Along(Axis::X).At({0.18F, bridgeBottom + 0.16F, 0});
  return pillar;
}

/// A casing with the screen for the arm's value, tilted towards the player.
Model Head() {
  constexpr Vec3 size{0.62F, 0.28F, 1.14F};
  constexpr float proud = 0.012F;
  // The casing's top lies 0.012 below the origin and the screen's top exactly on it. The head
  // therefore tilts about the middle of the screen, which then lands on armDisplay, where the
  // arm's text is placed too.
  Model head = BevelledBox(size, 0.1F, paint).At({0, -size.y - proud, 0});
  head += BevelledBox({size.x - 0.14F, 0.1F, size.z - 0.14F}, 0.04F, Colors::ink).At({0, -0.1F, 0});
  return head.Turned({0, 0, -armDisplayTilt}).At(armDisplay);
}

}  // namespace

Model PressBody() {
  Model body =
      BevelledBox({bodySize.x + 0.2F, plinthHeight, bodySize.z + 0.2F}, 0.06F, Colors::slate);
  body += RoundedBox(bodySize, 0.24F, paint).At({0, plinthHeight - 0.05F, 0});
  body += RoundedBox({bodySize.x + 0.1F, 0.34F, bodySize.z + 0.1F}, 0.16F, Colors::cream)
              .At({0, roofHeight - 0.34F, 0});
  body += InkTank().At({0, roofHeight, -0.42F});
  body += Puck(0.3F, 0.2F, Colors::slate).At(pistonPlace);
  body += Controls().At({bodySize.x / 2, -0.12F, 0.32F});
  // What follows is already measured from the press's origin, so it must be added after this move.
  body = body.At(pressBody);

  const float front = pressBody.x + bodySize.x / 2;
  const float gap = -bandPitch / 2 - front;
  // Fills the gap up to the first frame's bridge and reaches 0.2 into either side.
  body +=
      BevelledBox({gap + 0.4F, bridgeSize.y + 0.12F, bridgeSize.z + 0.12F}, 0.09F, Colors::slate)
          .At({front + gap / 2, bridgeBottom - 0.06F, bridgeZ});
  return body;
}

Model PressPiston() {
  // The rod reaches stampStroke below its collar's foot, so that it still meets the roof when the
  // handle is raised by that much.
  Model piston = Cylinder(0.11F, 0.3F + stampStroke, Colors::mist, 8).At({0, -stampStroke, 0});
  piston += Puck(0.26F, 0.16F, Colors::gold).At({0, 0.22F, 0});
  return piston.At(pressBody + pistonPlace);
}

Model ArmFrame() {
  constexpr Vec3 shoulder{-0.12F, bridgeBottom - 0.06F, bridgeZ};
  constexpr float shoulderHeight = 0.68F;
  Model frame = BevelledBox(bridgeSize, 0.1F, Colors::cream).At({0, bridgeBottom, bridgeZ});
  // Stands over the joint with the next frame, whose bridge begins at bandPitch / 2.
  frame += Pillar().At({bandPitch / 2 - 0.04F, 0, bridgeZ});
  frame += Puck(0.33F, shoulderHeight, paint, 16).At(shoulder);
  frame += Disc(0.13F, Colors::gold).At(shoulder + Vec3(0, shoulderHeight + 0.005F, 0));
  // As long as the bridge is off centre, so it ends at Z = 0, above the stamp.
  frame +=
      Cylinder(0.14F, -bridgeZ, Colors::slate, 8).Along(Axis::Z).At(shoulder + Vec3(0, 0.5F, 0));
  // A sleeve for the stamp's rod, which is 0.06 slimmer in radius. It spans from 0.56 to 0.16
  // below armDisplay.
  frame += Cylinder(0.18F, 0.4F, Colors::slate, 8).At({0, armDisplay.y - 0.56F, 0});
  frame += Head();
  return frame;
}

Model Stamp() {
  constexpr float rubber = 0.09F;
  constexpr Vec3 block{sheetSize.x - 0.16F, 0.2F, sheetSize.z + 0.02F};
  Model stamp = Box({block.x - 0.04F, rubber + 0.05F, block.z - 0.06F}, Colors::ink);
  // Sinks 0.05 into the rubber, of which 0.09 stays visible.
  stamp += BevelledBox(block, 0.07F, paint).At({0, rubber, 0});
  stamp += Puck(0.28F, 0.14F, Colors::cream).At({0, rubber + block.y, 0});
  // Drawn up, the rod must still end inside the head.
  stamp += Cylinder(0.12F, armDisplay.y - beltHeight - stampStroke - 0.16F, Colors::mist, 8);
  return stamp;
}

Model ArmFrameGhost() { return ArmFrame().Toned(Colors::ghost); }

Model PressGhost() {
  Model ghost = PressBody();
  ghost += PressPiston();
  ghost += ArmFrame();
  // The only part that needs placing here, as its origin is its own face.
  ghost += Stamp().At({0, beltHeight + stampStroke, 0});
  return ghost.Toned(Colors::ghost);
}

}  // namespace Korvalo::Content::Models
