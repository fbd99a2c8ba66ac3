/*
 * Works out the quads that an image covers, with positions on its rect and places on its picture.
 * Radial fills become a fan of up to four quads about the centre. Other images become a grid of
 * four lines per axis, cut off at the fill amount, whose cells with an area become quads. An image
 * with nothing to show ends up with no quads.
 */
#include "platform/gles/image_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvalo::Platform {
namespace {

using Engine::FillMethod;
using Engine::Vec2;
using Corner = ImageShape::Corner;

/// Draws the grid's lines back so that none lies beyond `limit` on the axis.
void CutOff(std::span<Corner, 4> grid, int axis, float limit) {
  // Lines ascend and the first is never beyond the limit, so the division is never by zero. With
  // lines at 0, 10, 90 and 100 and a limit of 50, the third moves to 50 with its uv halfway; the
  // fourth then gets a share of 0 and falls on it, leaving an empty cell.
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const Corner& before = grid[i - 1];
    Corner& line = grid[i];
    if (line.position[axis] <= limit) continue;
    const float share =
        (limit - before.position[axis]) / (line.position[axis] - before.position[axis]);
    line.position[axis] = limit;
    line.uv[axis] = glm::mix(before.uv[axis], line.uv[axis], share);
  }
}

/// Where a hand that has turned clockwise from the top meets the edge of the unit square.
Vec2 OnRim(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the longer component pushes the hand out to the square's edge: an eighth of a turn
  // gives (1, 1), the top right corner.
  return 0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

ImageShape::ImageShape(const Engine::Rect& rect, const Engine::ImageLook& look) {
  if (rect.width <= 0 || rect.height <= 0) return;
  // Rect units per sprite unit; Slice replaces it when borders apply.
  if (look.sprite) scale = rect.Size() / look.sprite->size;
  const float amount = std::clamp(look.fillAmount, 0.0F, 1.0F);
  if (look.fill == FillMethod::Radial) {
    AddSweep(rect, amount);
    return;
  }
  Grid grid = Slice(rect, look);
  if (look.fill == FillMethod::Horizontal) CutOff(grid, 0, rect.x + rect.width * amount);
  if (look.fill == FillMethod::Vertical) CutOff(grid, 1, rect.y + rect.height * amount);
  AddCells(grid);
}

ImageShape::Grid ImageShape::Slice(const Engine::Rect& rect, const Engine::ImageLook& look) {
  const Corner min{rect.Min(), Vec2(0)};
  const Corner max{rect.Max(), Vec2(1)};
  if (!look.sliced || !look.sprite || look.sprite->border == Engine::Vec4(0)) {
    // Doubled outer lines leave the outer cells empty, so just the middle one is drawn.
    return {min, min, max, max};
  }
  const Engine::Sprite& sprite = *look.sprite;
  const Vec2 before(sprite.border.x, sprite.border.y);
  const Vec2 after(sprite.border.z, sprite.border.w);
  // Borders that do not fit shrink on both axes, so that round corners stay round.
  const Vec2 room = rect.Size() / glm::max(before + after, 0.001F);
  // Borders of 20 and 20 in a height of 30 leave room for 0.75, which then limits both axes.
  scale = Vec2(std::min({look.borderScale, room.x, room.y}));
  return {min, Corner{min.position + before * scale, before / sprite.size},
          Corner{max.position - after * scale, 1.0F - after / sprite.size}, max};
}

void ImageShape::AddCells(const Grid& grid) {
  const auto crossing = [&grid](int x, int y) {
    // Each line's x and y are independent: columns use one, rows the other.
    return Corner{{grid[x].position.x, grid[y].position.y}, {grid[x].uv.x, grid[y].uv.y}};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (grid[x].position.x >= grid[x + 1].position.x) continue;
      if (grid[y].position.y >= grid[y + 1].position.y) continue;
      quads[count++] = {crossing(x, y), crossing(x + 1, y), crossing(x + 1, y + 1),
                        crossing(x, y + 1)};
    }
  }
}

void ImageShape::AddSweep(const Engine::Rect& rect, float turns) {
  const auto at = [&rect](Vec2 uv) { return Corner{rect.Min() + uv * rect.Size(), uv}; };
  for (const float start : {0.0F, 0.25F, 0.5F, 0.75F}) {
    if (start >= turns) break;
    // Each quad spans at most a quarter turn, with a corner at the eighth where the square has its
    // own. At 0.3 turns the second quad's last two corners both fall on 0.3, so one of its
    // triangles is empty. Corners run clockwise here, unlike in AddCells, so drawing must not cull
    // by winding.
    quads[count++] = {at(Vec2(0.5F)), at(OnRim(start)), at(OnRim(std::min(start + 0.125F, turns))),
                      at(OnRim(std::min(start + 0.25F, turns)))};
  }
}

}  // namespace Korvalo::Platform
