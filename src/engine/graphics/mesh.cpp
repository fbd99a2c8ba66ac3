/*
 * Keeps a mesh's geometry together with the box around it, which is computed once because neither
 * can change.
 */
#include "engine/graphics/mesh.h"

namespace Korvalo::Engine {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return {};
  Vec3 min = vertices.front().position;
  Vec3 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Bounds::Between(min, max);
}

}  // namespace

// The box is measured on the member, because the parameter of that name is moved from first;
// `vertices` must stay declared before `bounds`.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)),
      indices(std::move(indices)),
      bounds(BoundsOf(this->vertices)) {}

}  // namespace Korvalo::Engine
