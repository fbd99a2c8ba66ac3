#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Korvalo::Engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = worldUp;
  Color color = white;
  /// Where on the material's picture, from the bottom left. Negative: the vertex colour alone.
  Vec2 uv{-1};
};

/// Triangles that never change. Seen from the front, a triangle's corners run clockwise.
class Mesh final : public Asset {
 public:
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<Vertex> vertices;
  const std::vector<std::uint32_t> indices;
  const Bounds bounds;
};

using MeshRef = AssetRef<const Mesh>;

}  // namespace Korvalo::Engine
