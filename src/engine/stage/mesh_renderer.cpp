#include "engine/stage/mesh_renderer.h"

#include <algorithm>

namespace Korvalo::Engine {
namespace {

/// From the top of the box to where its shadow leaves the shadowed space.
Vec3 ShadowSweep(const Bounds& box, const Lighting& lighting) {
  const float drop = box.Max().y - lighting.shadowBounds.Min().y;
  return lighting.sunDirection * (drop / std::max(-lighting.sunDirection.y, 0.1F));
}

}  // namespace

void MeshRenderer::Draw(DrawList& list, const Frustum& frustum) const {
  if (!mesh || !material) return;
  const Transform& pose = GetTransform();
  const Mat4& toWorld = pose.LocalToWorld();
  if (placed.mesh != mesh.get() || placed.revision != pose.Revision()) {
    placed = {pose.Revision(), mesh.get(), mesh->bounds.Transformed(toWorld)};
  }
  const Bounds& box = placed.box;
  if (box.extents == Vec3(0)) return;

  const bool isInView = frustum.Touches(box);
  const bool hasShadow = castsShadow && material->color.a >= 1;
  if (isInView || (hasShadow && frustum.TouchesSwept(box, ShadowSweep(box, list.lighting)))) {
    list.meshes.push_back({mesh.get(), material.get(), toWorld, white, isInView, hasShadow});
  }
}

}  // namespace Korvalo::Engine
