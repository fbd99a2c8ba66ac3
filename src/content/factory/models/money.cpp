/*
 * Builds the meshes of the money, its roll and the palette beneath it. Notes have their width
 * along Z and their height along X, and NoteStrip lays the picture both on the flat sheet and on
 * the strips wound around the roll. Cut edges and paper rings point at one plain spot of that
 * picture, so that they match under the same material.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "content/factory/floor_plan.h"
#include "content/factory/models/models.h"
#include "content/factory/models/shades.h"
#include "content/modelling/shapes.h"

namespace Korvalo::Content::Models {
namespace {

using namespace Shapes;
using Engine::Vec3;
using Engine::Vertex;
using FloorPlan::rollRadius;
using FloorPlan::sheetSize;

/// A place on a note's picture that has the colour of its paper.
constexpr Engine::Vec2 paperUv{0.5F, 0.02F};

/// A strip of a note, between two shares of its width. The picture's top is away from the player.
Model NoteStrip(Vec3 left, Vec3 right, Vec3 leftNormal, Vec3 rightNormal, Engine::Vec2 shares) {
  const Vec3 toBottom(sheetSize.x / 2, 0, 0);
  Model strip;
  strip.AddPolygon(
      std::array{Vertex{left + toBottom, leftNormal, Engine::white, {shares[0], 0}},
                 Vertex{left - toBottom, leftNormal, Engine::white, {shares[0], 1}},
                 Vertex{right - toBottom, rightNormal, Engine::white, {shares[1], 1}},
                 Vertex{right + toBottom, rightNormal, Engine::white, {shares[1], 0}}});
  return strip;
}

/// The cut edge of a sheet. It darkens downwards, so that a stack shows its layers.
Model SheetEdge(Vec3 middle, Vec3 halfLength, float height) {
  constexpr Engine::Color shade{0.72F, 0.72F, 0.76F, 1};
  // The middle is measured from the sheet's centre, so its direction is also the outward normal.
  // It must not be zero, which has no direction.
  const Vec3 normal = glm::normalize(middle);
  const Vec3 rise(0, height, 0);
  Model edge;
  edge.AddPolygon(std::array{Vertex{middle - halfLength, normal, shade, paperUv},
                             Vertex{middle - halfLength + rise, normal, Engine::white, paperUv},
                             Vertex{middle + halfLength + rise, normal, Engine::white, paperUv},
                             Vertex{middle + halfLength, normal, shade, paperUv}});
  return edge;
}

// Approximates the roll by flat strips. Both strips at a seam get the same radial normal there, so
// that the light runs smoothly across it. Strip 5 has the remainder 1 of 4 and shows the shares
// 0.25 to 0.5 of the second note.
Model WoundNotes() {
  constexpr int stripsPerNote = 4;
  constexpr float stripShare = 1.0F / stripsPerNote;
  constexpr float stripAngle =
      2 * std::numbers::pi_v<float> * stripShare / FloorPlan::notesAroundRoll;
  const auto outwards = [](int strip) {
    const float angle = static_cast<float>(strip) * stripAngle;
    return Vec3(0, std::cos(angle), std::sin(angle));
  };
  Model notes;
  for (int strip = 0; strip < FloorPlan::notesAroundRoll * stripsPerNote; ++strip) {
    const Vec3 left = outwards(strip);
    const Vec3 right = outwards(strip + 1);
    const float share = static_cast<float>(strip % stripsPerNote) * stripShare;
    notes +=
        NoteStrip(left * rollRadius, right * rollRadius, left, right, {share, share + stripShare});
  }
  return notes;
}

/// The windings, and a spoked hub by which one sees the roll turn.
Model RollEnd() {
  constexpr int sides = 24;
  constexpr float winding = 0.09F;
  Finish paper = Engine::white;
  paper.uv = paperUv;
  Model end;
  for (int i = 0; i < 4; ++i) {
    const float outer = rollRadius - static_cast<float>(i) * winding;
    end += Ring(outer - winding, outer, i % 2 == 0 ? paper : Finish(Colors::cream), sides);
  }
  // The four rings end at rollRadius - 0.36. The hub is 0.02 wider and covers that rim.
  end += Puck(rollRadius - 4 * winding + 0.02F, 0.05F, Colors::gold, 16);
  // Raised 0.005 above the hub, as faces at one height would flicker.
  end += Disc(0.07F, Colors::deepGold, 8).At({0.25F, 0.055F, 0}).Circled(5);
  return end;
}

}  // namespace

Model Sheet() {
  const Vec3 right(0, 0, sheetSize.z / 2);
  const Vec3 top(0, sheetSize.y, 0);
  Model sheet = NoteStrip(top - right, top + right, Engine::worldUp, Engine::worldUp, {0, 1});
  sheet += SheetEdges(sheetSize.y);
  return sheet;
}

Model SheetEdges(float height) {
  const Vec3 front(sheetSize.x / 2, 0, 0);
  const Vec3 right(0, 0, sheetSize.z / 2);
  // There is no edge at -X, so a sheet turned around would show an open side.
  Model edges = SheetEdge(front, right, height);
  edges += SheetEdge(right, front, height);
  edges += SheetEdge(-right, front, height);
  return edges;
}

Model Roll() {
  Model roll = WoundNotes();
  roll += RollEnd().Along(Engine::Axis::X).At({sheetSize.x / 2, 0, 0});
  return roll;
}

Model Palette() {
  constexpr Vec3 size = FloorPlan::paletteSize;
  constexpr int boards = 9;
  constexpr float boardPitch = size.z / boards;
  constexpr float boardHeight = 0.08F;
  constexpr Vec3 runner{size.x - 0.1F, size.y - boardHeight, 0.4F};
  constexpr float runnerPitch = (size.z - runner.z) / 2;

  Model palette =
      Box(runner, Colors::darkWood).At({0, 0, -runnerPitch}).Repeated(3, {0, 0, runnerPitch});
  // Each board is 0.08 narrower than its pitch, which leaves the gaps. The first lies half a pitch
  // inside the palette's edge, so the fifth of nine falls on the middle. Their tops are at size.y,
  // where the stacks begin.
  palette += Box({size.x, boardHeight, boardPitch - 0.08F}, Colors::wood)
                 .At({0, runner.y, (boardPitch - size.z) / 2})
                 .Repeated(boards, {0, 0, boardPitch});
  return palette;
}

// Lowered by its radius to be centred on the origin.
Model Mote() { return Ball(0.5F, Engine::white).At({0, -0.5F, 0}); }

}  // namespace Korvalo::Content::Models
