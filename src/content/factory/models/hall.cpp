/*
 * Builds the scenery that stands still: the back wall and its dressings, the low end walls, the
 * trees, the palette track and the supplies. Small pieces are modelled around their own origin,
 * then copied and moved into place by chained calls. Each call acts on the result of the one
 * before, so their order matters: a piece is turned first, then paired or repeated, then moved.
 * Hall merges nearly all of it into one model, while Stores gives a separate row of supplies
 * around its own origin.
 */
#include <array>

#include "content/factory/floor_plan.h"
#include "content/factory/models/models.h"
#include "content/factory/models/props.h"
#include "content/factory/models/shades.h"
#include "content/modelling/shapes.h"

namespace Korvalo::Content::Models {
namespace {

using namespace Shapes;
using namespace FloorPlan;
using namespace Props;
using Engine::Axis;
using Engine::Vec3;

constexpr float wallHeight = 3.7F;
constexpr float wallThickness = 0.5F;
constexpr float dadoHeight = 0.9F;
// Fourteen bays of one press pitch each, which makes 70 slots.
constexpr float hallLength = hallEnd - hallStart;

// The things on the back wall are modelled with the wall's face at X = 0.

Model Window() {
  constexpr float width = 1.25F;
  constexpr float height = 1.85F;
  constexpr float frame = 0.12F;
  Model window = Arch(width + 2 * frame, height + frame, 0.06F, Colors::cream);
  // Thicker than the cream arch by 0.01, so that the glass shows in front of it and the arch
  // remains visible only as a frame.
  window += Arch(width, height, 0.07F, Colors::glass);
  window += Box({0.2F, height, 0.07F}, Colors::cream);
  // Half a width below the top, at 1.225, where the curve of a half-round arch begins.
  window += Box({0.2F, 0.07F, width}, Colors::cream).At({0, height - width / 2, 0});
  window += Box({0.44F, 0.12F, width + 0.4F}, Colors::cream);
  return window.At({0, 1.3F, 0});
}

// Built lying flat with its layers stacked along Y, then tipped as a whole to face along X.
Model Vault() {
  constexpr float radius = 1.02F;
  Model door = Puck(radius + 0.22F, 0.2F, Colors::slate, 24);
  door += Puck(radius, 0.36F, Colors::mist, 24);
  // The bolts lie 0.005 above the door's face at 0.36, which would otherwise hide them.
  door += Disc(0.06F, Colors::steel, 8).At({radius - 0.26F, 0.365F, 0}).Circled(10);
  door += Ring(0.36F, 0.48F, Colors::gold, 16).At({0, 0.5F, 0});
  // Moved out by half its length before it is circled, so that the six spokes all start at the
  // hub. They end at 0.62, beyond the wheel's outer edge of 0.48.
  door += Box({0.62F, 0.09F, 0.09F}, Colors::deepGold).At({0.31F, 0.4F, 0}).Circled(6);
  door += Puck(0.16F, 0.58F, Colors::gold);
  // The centre ends up at 1.28 and the outer rim has a radius of 1.24, so the door clears the
  // floor by 0.04.
  return door.Along(Axis::X).At({0, radius + 0.26F, 0});
}

/// A chart of the takings, which only ever rise.
Model ChartBoard() {
  constexpr Vec3 size{0.12F, 1.7F, 2.6F};
  constexpr float barPitch = 0.52F;
  Model board = BevelledBox(size + Vec3(0, 0.2F, 0.2F), 0.05F, Colors::wood).At({0, -0.1F, 0});
  board += Box(size + Vec3(0.02F, 0, 0), Engine::white);
  Vec3 bar{size.x + 0.06F, 0.35F, 0.38F};
  // One and a half pitches left of the middle, which centres the four bars at -0.78, -0.26, 0.26
  // and 0.78.
  Vec3 place{0, 0.18F, -1.5F * barPitch};
  for (const Engine::Color& color : {Colors::sky, Colors::coral, Colors::gold, Colors::dado}) {
    board += Box(bar, color).At(place);
    // The heights run 0.35, 0.54, 0.84 and 1.30. The last bar ends near 1.48 on a board of 1.7; a
    // fifth at this rate would stick out over the top.
    bar.y *= 1.55F;
    place.z += barPitch;
  }
  return board.At({0, 1.4F, 0});
}

/// A clock over a shelf of ink pots.
Model ClockAndShelf() {
  constexpr float shelfHeight = 1.3F;
  Model set = Gauge(0.6F).At({0, 2.7F, 0});
  set += Box({0.04F, 0.34F, 0.08F}, Colors::ink).At({0.11F, 2.7F, 0});
  // Lowered by its own thickness, so that the top of the shelf is at shelfHeight, where the pots
  // stand.
  set += Box({0.6F, 0.1F, 2.8F}, Colors::wood).At({0.3F, shelfHeight - 0.1F, 0});
  Vec3 place{0.32F, shelfHeight, -1.05F};
  for (const Engine::Color& color : {Colors::coral, Colors::gold, Colors::sky, Colors::violet}) {
    set += Puck(0.2F, 0.34F, color, 8).At(place);
    // Taller than the pot by 0.1, so the ink shows above its rim.
    set += Cylinder(0.1F, 0.44F, Colors::ink, 8).At(place);
    place.z += 0.7F;
  }
  return set;
}

Model NameBoard() {
  constexpr Vec3 size{0.3F, 0.9F, 3.7F};
  constexpr float rim = 0.09F;
  // Larger by `rim` on every edge but 0.06 less deep, so the gold shows around the green board
  // without covering its face.
  Model board =
      BevelledBox(size + Vec3(-0.06F, 2 * rim, 2 * rim), 0.1F, Colors::gold).At({0, -rim, 0});
  board += BevelledBox(size, 0.06F, Colors::deepMint);
  // Boxes stand on their base and are centred in X and Z. Taking off half the height and half the
  // depth puts nameBoard at the middle of the front face.
  return board.At(nameBoard - Vec3(size.x, size.y, 0) / 2.0F);
}

/// A stretch of wall along Z, centred on the origin.
Model Wall(float length, float height) {
  Model wall = Box({wallThickness, height, length}, Colors::wall);
  // Thicker than the wall, so it stands out by 0.06 on both sides. At a height of dadoHeight, as
  // in EndWalls, it covers the wall's faces completely.
  wall += Box({wallThickness + 0.12F, dadoHeight, length}, Colors::dado);
  wall += BevelledBox({wallThickness + 0.3F, 0.24F, length + 0.3F}, 0.08F, Colors::cream)
              .At({0, height, 0});
  return wall;
}

Model BackWall() {
  const Model pilaster = BevelledBox({0.44F, wallHeight, 0.44F}, 0.08F, Colors::cream);
  const Model windows = Window().Paired({0, 0, 0.92F});
  const std::array dressings = {ChartBoard(), windows, ClockAndShelf(), windows};
  // Moved back by half the thickness, to bring the wall's face to X = 0 for the dressings.
  Model wall = Wall(hallLength, wallHeight).At({-wallThickness / 2, 0, hallStart + hallLength / 2});
  // One more than there are bays, so that both ends of the wall get a pilaster.
  wall += pilaster.At({0, 0, hallStart}).Repeated(wallBayCount + 1, {0, 0, pressPitch});
  for (int bay = 0; bay < wallBayCount; ++bay) {
    const float z = hallStart + (static_cast<float>(bay) + 0.5F) * pressPitch;
    // True for bay 2 alone, as nameBoard lies 2.5 pitches from the start. The margin of half a bay
    // absorbs rounding, and the vault follows if the board moves to the middle of another bay.
    const bool isUnderNameBoard = std::abs(z - nameBoard.z) < pressPitch / 2;
    // The dressings repeat every four bays: chart, windows, clock, windows. The vault takes the
    // place of the clock in bay 2.
    wall += (isUnderNameBoard ? Vault() : dressings[bay % dressings.size()]).At({0, 0, z});
  }
  return wall.At({backWallX, 0, 0});
}

/// Low, as in a doll's house.
Model EndWalls() {
  // Wall runs along Z, so it is turned to run along X before the pair is set half a hall apart
  // from the middle.
  return Wall(hallFrontX - backWallX, dadoHeight)
      .Turned({0, 90, 0})
      .Paired({0, 0, hallLength / 2})
      .At({(hallFrontX + backWallX) / 2, 0, hallStart + hallLength / 2});
}

Model Trees() {
  constexpr float pitch = 4.6F;
  Model pair = Tree(Colors::leaf);
  pair += Tree(Colors::mint).Scaled(0.8F).Turned({0, 140, 0}).At({-2.2F, 0, pitch / 2});
  Model trees =
      pair.At({backWallX - 5, 0, hallStart - 2 * pitch}).Repeated(11, {0, 0, 1.6F * pitch});
  trees += Tree(Colors::leaf)
               .Repeated(3, {1.4F * pitch, 0, 0})
               .Paired({0, 0, hallLength / 2 + 3})
               .At({-2, 0, hallStart + hallLength / 2});
  return trees;
}

/// The rollers on which full palettes leave the hall.
Model PaletteTrack() {
  constexpr float start = -1.3F;
  constexpr float length = hallFrontX - start;
  constexpr float width = paletteSize.z - 0.3F;
  constexpr float rollerPitch = 0.7F;
  // Half of paletteBay.y, so that the rollers' tops reach 0.22, the height given for the palette
  // bay.
  constexpr float rollerRadius = paletteBay.y / 2;
  // The lathe's profile starts at 0, hence the shift by half the width. The track of 21.3 takes 30
  // whole rollers at a pitch of 0.7.
  Model track = Lathe({{rollerRadius, 0}, {rollerRadius, width}}, Colors::steel, 8)
                    .Along(Axis::Z)
                    .At({start + rollerPitch / 2, rollerRadius, -width / 2})
                    .Repeated(static_cast<int>(length / rollerPitch), {rollerPitch, 0, 0});
  track += BevelledBox({length, paletteBay.y, 0.3F}, 0.06F, Colors::slate)
               .Paired({0, 0, width / 2 + 0.15F})
               .At({start + length / 2, 0, 0});
  // Closes the end away from the player; the other end stays open for the palettes to leave.
  track += BevelledBox({0.3F, 0.6F, width + 0.7F}, 0.1F, Colors::coral).At({start, 0, 0});
  return track.At({0, 0, paletteBay.z});
}

Model CratePile() {
  Model pile = Crate().Paired({0, 0, 0.5F});
  pile += Crate().Turned({0, 14, 0}).At({0, 0.7F, 0});
  return pile;
}

Model Barrels() {
  Model barrels = InkBarrel(Colors::sky).At({-0.2F, 0, -0.4F});
  barrels += InkBarrel(Colors::coral).At({-0.2F, 0, 0.4F});
  barrels += InkBarrel(Colors::gold).At({0.45F, 0, 0});
  return barrels;
}

Model Treasure() {
  Model treasure = GoldBars().At({0, 0, -0.45F});
  treasure += MoneyBag().At({0, 0, 0.65F});
  return treasure;
}

Model SpareRolls() { return SpareRoll().Paired({0.12F, 0, 0.5F}); }

/// The kinds of supplies in turn, from `first` on, along Z.
Model SupplyRow(int count, float pitch, std::size_t first) {
  const std::array kinds = {SpareRolls(), Barrels(), CratePile(), Treasure()};
  Model row;
  for (int i = 0; i < count; ++i) {
    // `first` only shifts the cycle: 3 with a count of 3 gives treasure, spare rolls and barrels.
    row += kinds[(first + i) % kinds.size()].At({0, 0, static_cast<float>(i) * pitch});
  }
  return row;
}

Model PaperStore() {
  constexpr float z = bandStart - 3;
  Model store = SupplyRow(2, 2.1F, 0).At({backWallX + 0.8F, 0, -1.7F});
  // Two band pitches apart, which lines the rolls up with bands 0, 2 and 4.
  store += SpareRolls().At({0, 0, z}).Repeated(3, {2 * bandPitch, 0, 0});
  store += Forklift().Turned({0, 200, 0}).At({1.5F * bandPitch - 1, 0, z - 0.6F});
  store += Worker(Colors::sky).Turned({0, -20, 0}).At({-2.3F, 0, 1.1F});
  return store;
}

Model Dispatch() {
  // Placed from paletteBay, like the rest of the dispatch area, so that it all moves along when
  // the bands grow longer.
  Model dispatch = Van().At({backWallX + 1.7F, 0, paletteBay.z + 0.6F});
  dispatch += Worker(Colors::coral).Turned({0, 15, 0}).At({-2.2F, 0, paletteBay.z - 2.9F});
  dispatch += Forklift().At({bandPitch, 0, paletteBay.z + 5.4F});
  dispatch += SupplyRow(2, 2.6F, 2).At({backWallX + 1.2F, 0, paletteBay.z + 5});
  dispatch += Treasure().At({3 * bandPitch, 0, paletteBay.z + 4});
  return dispatch;
}

}  // namespace

Model Hall() {
  // Comes to 12.6, beyond the safety line, which ends at 11.34.
  constexpr float walkwayX = BandX(bandCount - 1) + 3.4F;
  Model hall = BackWall();
  hall += NameBoard();
  hall += EndWalls();
  hall += Trees();
  hall += PottedPlant().Paired({0, 0, 1.75F}).At({backWallX + 0.7F, 0, nameBoard.z});
  hall += PottedPlant().At({walkwayX, 0, 0}).Repeated(5, {0, 0, 2 * pressPitch});
  // Starts one pitch after the plants and shares their spacing, so supplies at pitches 1, 3, 5 and
  // 7 fill the gaps between plants at 0, 2, 4, 6 and 8.
  hall += SupplyRow(4, 2 * pressPitch, 1).At({walkwayX, 0, pressPitch});
  hall += SupplyRow(3, 2 * pressPitch, 3).At({backWallX + 0.8F, 0, PressZ(2) + 1.9F});
  hall += PaperStore();
  // One body serves all bands, while each band brings its own slicer frame at the same Z.
  hall += SlicerBody().At({0, 0, slicerZ});
  hall += PaletteTrack();
  hall += Dispatch();
  return hall;
}

Model Stores() {
  Model stores = SupplyRow(4, 2 * pressPitch, 1);
  // The cones stand at pitches 1, 3, 5 and 7, between the supplies at 0, 2, 4 and 6.
  stores += TrafficCone().At({0.2F, 0, pressPitch}).Repeated(4, {0, 0, 2 * pressPitch});
  return stores;
}

}  // namespace Korvalo::Content::Models
