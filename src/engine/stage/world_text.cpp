/*
 * Adds a text's rectangle to the draw list when it is in view. Draw calls Place first if the
 * object has moved or the size has changed, since the test against the cells needs bounds that are
 * up to date.
 */
#include "engine/stage/world_text.h"

#include <cmath>

namespace Korvalo::Engine {

void WorldText::Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const {
  if (text.empty()) return;
  const Transform& pose = Pose();
  if (placed.size != size || placed.revision != pose.Revision()) Place(cells);
  if (GroundCells::InView(cells.Of(placed.cell), frustum, placed.box)) {
    const Vec2 half = size / 2.0F;
    (floats ? list.floatingFlats : list.worldFlats)
        .push_back(
            {pose.LocalToWorld(), {-half.x, -half.y, size.x, size.y}, TextLook{text, &style}});
  }
}

void WorldText::Place(GroundCells& cells) const {
  const Transform& pose = Pose();
  const Mat4& toWorld = pose.LocalToWorld();
  const std::uint64_t basisRevision = pose.BasisRevision();
  // A flat rectangle about the object's origin, as large as before while the object only moves.
  placed.box.center = toWorld[3];
  if (placed.size != size || placed.basisRevision != basisRevision) {
    const Vec2 half = size / 2.0F;
    // Half the box's length on one world axis. Without scaling, a size of 2 by 1 gives extents (1,
    // 0.5, 0) unturned and (0.5, 1, 0) after a quarter turn about Z.
    const auto along = [&](int axis) {
      return std::fabs(toWorld[0][axis]) * half.x + std::fabs(toWorld[1][axis]) * half.y;
    };
    placed.box.extents = {along(0), along(1), along(2)};
  }
  placed.revision = pose.Revision();
  placed.basisRevision = basisRevision;
  placed.size = size;
  placed.cell = cells.Place(placed.box, placed.cell);
}

}  // namespace Korvalo::Engine
