#include "content/factory/floor_plan.h"
#include "content/factory/models/models.h"
#include "content/factory/models/shades.h"
#include "content/modelling/shapes.h"

namespace Korvalo::Content::Models {
namespace {

using namespace Shapes;
using namespace FloorPlan;
using Engine::Vec2;

/// How far paint lies above the floor, so that the two do not flicker.
constexpr float paintHeight = 0.01F;

/// Between two corners, each as (X, Z).
Model Patch(Vec2 from, Vec2 to, Engine::Color color) {
  const Vec2 middle = (from + to) / 2.0F;
  return Tile(to - from, color).At({middle.x, 0, middle.y});
}

Model Chequers() {
  constexpr int rows = 12;
  constexpr int columns = 2 * wallBayCount;
  constexpr Vec2 size{(hallFrontX - backWallX) / rows, (hallEnd - hallStart) / columns};
  Model floor;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = Vec2(backWallX, hallStart) + Vec2(row, column) * size;
      floor +=
          Patch(corner, corner + size, (row + column) % 2 == 0 ? Colors::sand : Colors::paleSand);
    }
  }
  return floor;
}

/// In pieces around the hall, because a software renderer pays for every hidden pixel.
Model Lawn() {
  Model lawn = Patch(Vec2(-horizon), {backWallX, horizon}, Colors::lawn);
  lawn += Patch({hallFrontX, -horizon}, Vec2(horizon), Colors::lawn);
  lawn += Patch({backWallX, -horizon}, {hallFrontX, hallStart}, Colors::lawn);
  lawn += Patch({backWallX, hallEnd}, {hallFrontX, horizon}, Colors::lawn);
  return lawn;
}

/// The striped line that keeps people off the machines' floor.
Model SafetyLine() {
  constexpr float x = BandX(bandCount - 1) + 1.9F;
  constexpr float dash = 0.6F;
  constexpr int dashes = static_cast<int>((bandEnd - bandStart) / (2 * dash));
  Model line = Patch({x, bandStart}, {x + 0.24F, bandStart + dash}, Colors::gold);
  line += Patch({x, bandStart + dash}, {x + 0.24F, bandStart + 2 * dash}, Colors::slate);
  return line.Repeated(dashes, {0, 0, 2 * dash}).At({0, paintHeight, 0});
}

}  // namespace

Model Ground() {
  Model ground = Chequers();
  ground += Lawn();
  ground += SafetyLine();
  return ground;
}

}  // namespace Korvalo::Content::Models
