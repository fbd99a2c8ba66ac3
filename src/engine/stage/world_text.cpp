#include "engine/stage/world_text.h"

namespace Korvalo::Engine {

void WorldText::Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const {
  if (text.empty()) return;
  const Transform& pose = Pose();
  if (placed.size != size || placed.revision != pose.Revision()) Place(cells);
  const GroundCells::Seen seen = cells.Of(placed.cell);
  if (seen == GroundCells::Seen::Wholly ||
      (seen == GroundCells::Seen::Partly && frustum.Touches(placed.box))) {
    const Vec2 half = size / 2.0F;
    (floats ? list.floatingFlats : list.worldFlats)
        .push_back(
            {pose.LocalToWorld(), {-half.x, -half.y, size.x, size.y}, TextLook{text, &style}});
  }
}

void WorldText::Place(GroundCells& cells) const {
  const Transform& pose = Pose();
  const Mat4& toWorld = pose.LocalToWorld();
  // A flat rectangle about the object's origin.
  const Vec3 reach =
      glm::abs(Vec3(toWorld[0])) * (size.x / 2.0F) + glm::abs(Vec3(toWorld[1])) * (size.y / 2.0F);
  const Bounds box{toWorld[3], reach};

  placed = {pose.Revision(), size, box, cells.Place(box, placed.cell)};
}

}  // namespace Korvalo::Engine
