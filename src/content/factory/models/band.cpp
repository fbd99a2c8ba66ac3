/*
 * Models one band along Z, with its conveyor, the stand for the roll and the frame of the slicer,
 * and a ghost of the same band. Both keep the floor plan's origin under the band's head. BandGhost
 * starts from Band, so a change to the band's shape shows in both.
 */
#include "content/factory/floor_plan.h"
#include "content/factory/models/models.h"
#include "content/factory/models/shades.h"
#include "content/modelling/shapes.h"

namespace Korvalo::Content::Models {
namespace {

using namespace Shapes;
using namespace FloorPlan;
using Engine::Axis;

constexpr float length = bandEnd - bandStart;
constexpr float middle = (bandStart + bandEnd) / 2;
constexpr float railWidth = 0.14F;
constexpr float railBottom = 0.2F;
// Comes to 0.35, which puts the top of the rails at 0.55, a lip of 0.05 above the belt.
constexpr float railHeight = beltHeight + 0.05F - railBottom;
// Comes to 0.84, so a rail's inner face lies at 0.77, exactly at the belt's edge.
constexpr float railX = (beltWidth + railWidth) / 2;

Model Conveyor() {
  constexpr float axlePitch = 2 * slotLength;
  constexpr int axles = static_cast<int>(length / axlePitch) + 1;
  const Model axleEnd = Disc(0.08F, Colors::slate, 8).Along(Axis::X);
  const Model leg = Box({beltWidth + railWidth, railBottom, 0.3F}, Colors::slate);

  Model conveyor = Box({beltWidth, beltHeight - railBottom, length - 0.1F}, Colors::belt)
                       .At({0, railBottom, middle});
  conveyor += BevelledBox({railWidth, railHeight, length}, 0.05F, Colors::mist)
                  .Paired({railX, 0, 0})
                  .At({0, railBottom, middle});
  // Only on the +X side, which faces the player, and 0.005 outside the rail so that the rail does
  // not hide them.
  conveyor += axleEnd.At({railX + railWidth / 2 + 0.005F, railBottom + railHeight / 2, -slotLength})
                  .Repeated(axles, {0, 0, axlePitch});
  // Starts where the axles start and takes twice their pitch, so each leg stands under every
  // second axle.
  conveyor += leg.At({0, 0, -slotLength}).Repeated(axles / 2, {0, 0, 2 * axlePitch});
  return conveyor;
}

/// Narrow at the top, to leave the turning end of the roll in view.
Model RollStand() {
  constexpr float thickness = 0.16F;
  constexpr float foot = 0.62F;
  constexpr float neck = 0.13F;
  constexpr float footHeight = 0.5F;
  Model cheek = Cutout({{-foot, 0},
                        {-foot, footHeight},
                        {-neck, rollAxle.y},
                        {neck, rollAxle.y},
                        {foot, footHeight},
                        {foot, 0}},
                       thickness, Colors::coral);
  cheek += Puck(0.2F, thickness + 0.06F, Colors::coral).Along(Axis::X).At({0, rollAxle.y, 0});
  cheek += Puck(0.1F, thickness + 0.12F, Colors::cream, 8).Along(Axis::X).At({0, rollAxle.y, 0});
  // Moved back by half the thickness after the pairing, which shifts both cheeks alike.
  return cheek.Paired({railX + 0.04F, 0, 0}).At({-thickness / 2, 0, rollAxle.z});
}

}  // namespace

Model Band() {
  Model band = Conveyor();
  band += RollStand();
  band += SlicerFrame().At({0, 0, slicerZ});
  return band;
}

Model BandGhost() {
  // One fewer than the length holds, because the first arrow already stands two slots along.
  constexpr int arrows = static_cast<int>(length / (2 * slotLength)) - 1;
  const Model stroke = Tile({0.62F, 0.16F}, Engine::white);
  Model arrow = stroke.Turned({0, 40, 0}).At({0.2F, 0, 0});
  // Raised by 0.005, so that the two strokes do not flicker where they overlap.
  arrow += stroke.Turned({0, -40, 0}).At({-0.2F, 0.005F, 0});

  Model ghost = Band();
  // The roll has a mesh of its own and is not part of Band, so the ghost has to add it.
  ghost += Roll().At(rollAxle);
  ghost +=
      arrow.At({0, beltHeight + 0.01F, 2 * slotLength}).Repeated(arrows, {0, 0, 2 * slotLength});
  // Comes last, so that the roll and the arrows are toned as well.
  return ghost.Toned(Colors::ghost);
}

}  // namespace Korvalo::Content::Models
