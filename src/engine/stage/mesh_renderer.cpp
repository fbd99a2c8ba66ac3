/*
 * Puts a mesh in the draw list when it or its shadow can be seen, at little cost while it stands
 * still. Draw compares the kept bounds with the object's pose and the mesh; if either has changed,
 * DrawMoved has Place work them out anew. Both ways then ask the cells the same question, and Show
 * alone adds to the list.
 */
#include "engine/stage/mesh_renderer.h"

namespace Korvalo::Engine {

void MeshRenderer::Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const {
  if (!mesh || !material) return;
  // Most are still and out of sight: what they cost is this, and no more.
  if (!Pose().IsFresh() || placed.mesh != mesh.get() || placed.revision != Pose().Revision()) {
    return DrawMoved(list, frustum, cells);
  }
  const GroundCells::Seen seen = cells.Of(placed.cell);
  if (seen != GroundCells::Seen::Not) Show(list, frustum, seen);
}

[[gnu::noinline]] void MeshRenderer::DrawMoved(DrawList& list, const Frustum& frustum,
                                               GroundCells& cells) const {
  Place(cells);
  const GroundCells::Seen seen = cells.Of(placed.cell);
  if (seen != GroundCells::Seen::Not) Show(list, frustum, seen);
}

void MeshRenderer::Place(GroundCells& cells) const {
  const Transform& pose = Pose();
  const Mat4& toWorld = pose.LocalToWorld();
  const std::uint64_t basisRevision = pose.BasisRevision();
  // Moved, not turned: the box is as large as it was, and only its centre is worked out again.
  if (placed.mesh == mesh.get() && placed.basisRevision == basisRevision) {
    placed.box.center = TransformPoint(toWorld, mesh->bounds.center);
  } else {
    placed.box = mesh->bounds.Transformed(toWorld);
    // Negative when an odd number of axes is flipped: a scale of (-1, 1, 1) is mirrored, (-1, -1,
    // 1) is not.
    placed.mirrored = glm::determinant(Mat3(toWorld)) < 0;
  }
  placed.revision = pose.Revision();
  placed.basisRevision = basisRevision;
  placed.mesh = mesh.get();
  placed.cell = cells.Place(placed.box, placed.cell);
}

void MeshRenderer::Show(DrawList& list, const Frustum& frustum, GroundCells::Seen seen) const {
  const Bounds& box = placed.box;
  if (box.extents == Vec3(0)) return;
  const bool isInView = GroundCells::InView(seen, frustum, box);
  const bool hasShadow = castsShadow && material->color.a >= 1;
  // A mesh out of view is still listed while its shadow may fall into view, with isInView false.
  if (isInView ||
      (hasShadow && frustum.TouchesSwept(box, ShadowSweep(box.Max().y, list.lighting)))) {
    list.meshes.push_back({mesh.get(), material.get(), Pose().LocalToWorld(), white, isInView,
                           hasShadow, placed.mirrored});
  }
}

}  // namespace Korvalo::Engine
