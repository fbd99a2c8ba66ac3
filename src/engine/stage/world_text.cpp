#include "engine/stage/world_text.h"

namespace Korvalo::Engine {

void WorldText::Draw(DrawList& list, const Frustum& frustum) const {
  if (text.empty()) return;
  const Transform& pose = GetTransform();
  const Mat4& toWorld = pose.LocalToWorld();
  const Vec2 half = size / 2.0F;
  if (placed.size != size || placed.revision != pose.Revision()) {
    placed = {pose.Revision(), size, Bounds{Vec3(0), Vec3(half, 0)}.Transformed(toWorld)};
  }
  if (!frustum.Touches(placed.box)) return;
  (floats ? list.floatingFlats : list.worldFlats)
      .push_back({toWorld, {-half.x, -half.y, size.x, size.y}, TextLook{text, &style}});
}

}  // namespace Korvalo::Engine
