#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"

namespace Korvalo::Content {

/// What a surface looks like.
struct Finish {
  constexpr Finish(Engine::Color color) : color(color) {}

  /// Takes the colour of the material's picture, so that one mesh serves machines of any colour.
  static constexpr Finish Paint() {
    Finish paint(Engine::white);
    paint.uv = Engine::Vec2(0.5F);
    return paint;
  }

  Engine::Vertex At(Engine::Vec3 position, Engine::Vec3 normal) const {
    return {position, normal, color, uv};
  }

  Engine::Color color;
  Engine::Vec2 uv{-1};
};

/// A mesh in the making: a value that is posed and merged with others.
class Model {
 public:
  using Index = std::uint32_t;

  Index AddVertex(const Engine::Vertex& vertex);
  /// Faces the way its corners' normals point, in whichever order they are given. A triangle
  /// without area is left out.
  void AddTriangle(Index a, Index b, Index c);
  /// The corners of a convex outline, in order.
  void AddPolygon(std::span<const Engine::Vertex> corners);
  Model& operator+=(const Model& other);

  Model At(Engine::Vec3 offset) const;
  Model Turned(Engine::Vec3 degrees) const;
  /// By positive factors.
  Model Scaled(Engine::Vec3 factors) const;
  Model Scaled(float factor) const { return Scaled(Engine::Vec3(factor)); }
  /// Laid over so that its top points along the axis.
  Model Along(Engine::Axis axis) const;
  /// `count` copies, each `step` further than the last.
  Model Repeated(int count, Engine::Vec3 step) const;
  /// `count` copies at even angles about the upright axis.
  Model Circled(int count) const;
  /// Two copies, at `offset` and at its opposite.
  Model Paired(Engine::Vec3 offset) const { return At(-offset).Repeated(2, 2.0F * offset); }

  /// In shades of one colour, which takes the place of black.
  Model Toned(Engine::Color darkest) const;

  Engine::MeshRef ToMesh() const;
  /// Sorts the triangles into `count` equal stretches along Z, so that those out of view are not
  /// drawn. Triangles longer than a stretch share one more mesh.
  std::vector<Engine::MeshRef> ToSections(int count) const;

 private:
  Model Transformed(const Engine::Mat4& matrix) const;

  std::vector<Engine::Vertex> vertices;
  std::vector<Index> indices;
};

}  // namespace Korvalo::Content
