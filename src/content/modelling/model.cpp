/*
 * Gathers vertices and triangles into models, which are posed, merged and at last turned into
 * meshes. The posing methods return a changed copy and leave their own model alone, while the Add
 * methods and += grow it in place. Indices come in threes and point into the model's own vertices,
 * so merging and splitting have to renumber them.
 */
#include "content/modelling/model.h"

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_inverse.hpp>

namespace Korvalo::Content {

using Engine::Vec3;

Model::Index Model::AddVertex(const Engine::Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<Index>(vertices.size() - 1);
}

void Model::AddTriangle(Index a, Index b, Index c) {
  constexpr float noArea = 1e-6F;
  const Vec3 corner = vertices[a].position;
  const Vec3 facing = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
  // The cross product is twice the triangle's area long. Shapes rely on this to drop the triangles
  // that collapse where corners coincide; their vertices stay, unused.
  if (glm::length(facing) < noArea) return;
  if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
    std::swap(b, c);
  }
  indices.insert(indices.end(), {a, b, c});
}

void Model::AddPolygon(std::span<const Engine::Vertex> corners) {
  const auto first = static_cast<Index>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // A fan from the first corner: 5 corners give the triangles 0 1 2, 0 2 3 and 0 3 4. Only a
  // convex outline is filled rightly this way.
  for (Index i = first + 2; i < vertices.size(); ++i) AddTriangle(first, i - 1, i);
}

Model& Model::operator+=(const Model& other) {
  const auto first = static_cast<Index>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const Index index : other.indices) indices.push_back(first + index);
  return *this;
}

Model Model::At(Vec3 offset) const {
  Model moved = *this;
  for (Engine::Vertex& vertex : moved.vertices) vertex.position += offset;
  return moved;
}

Model Model::Turned(Vec3 degrees) const {
  return Transformed(Engine::Compose(Vec3(0), Engine::Euler(degrees), Vec3(1)));
}

Model Model::Scaled(Vec3 factors) const {
  return Transformed(Engine::Compose(Vec3(0), Engine::noRotation, factors));
}

Model Model::Along(Engine::Axis axis) const {
  if (axis == Engine::Axis::Y) return *this;
  return Turned(axis == Engine::Axis::X ? Vec3(0, 0, -90) : Vec3(90, 0, 0));
}

Model Model::Repeated(int count, Vec3 step) const {
  Model row;
  for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
  return row;
}

Model Model::Circled(int count) const {
  Model ring;
  for (int i = 0; i < count; ++i) {
    // Four copies stand at 0, 90, 180 and 270 degrees; 360 is left out, as it would double the
    // first.
    ring += Turned({0, 360 * static_cast<float>(i) / static_cast<float>(count), 0});
  }
  return ring;
}

Model Model::Toned(Engine::Color darkest) const {
  Model toned = *this;
  for (Engine::Vertex& vertex : toned.vertices) {
    const float brightness = glm::dot(Vec3(vertex.color), Vec3(1.0F / 3));
    // Squaring pulls middle tones towards the darkest: a brightness of 0.5 gives only a quarter of
    // white.
    vertex.color = glm::mix(darkest, Engine::white, brightness * brightness);
  }
  return toned;
}

Engine::MeshRef Model::ToMesh() const { return std::make_shared<Engine::Mesh>(vertices, indices); }

std::vector<Engine::MeshRef> Model::ToSections(int count) const {
  struct Section {
    Model model;
    std::map<Index, Index> indexOf;  // By the vertex's index in the whole.
  };
  const Engine::Bounds bounds = ToMesh()->bounds;
  // Used as a divisor below, so the model needs some depth along Z and `count` must be above 0.
  const float length = 2 * bounds.extents.z / static_cast<float>(count);
  std::map<int, Section> sections;
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const auto corners = std::span(indices).subspan(first, 3);
    const auto [from, to] =
        std::minmax({vertices[corners[0]].position.z, vertices[corners[1]].position.z,
                     vertices[corners[2]].position.z});
    // With 4 stretches over Z from 0 to 12, a triangle from 7 to 9 falls in stretch 2. One lying
    // flat at 12 would come out as 4, the key of the long triangles, and is held at 3.
    const int stretch = std::min(static_cast<int>((from - bounds.Min().z) / length), count - 1);
    Section& section = sections[to - from > length ? count : stretch];
    for (const Index corner : corners) {
      // Corners that triangles of a section share are copied into it once and stay shared.
      const auto [entry, isNew] = section.indexOf.try_emplace(corner);
      if (isNew) entry->second = section.model.AddVertex(vertices[corner]);
      section.model.indices.push_back(entry->second);
    }
  }

  std::vector<Engine::MeshRef> meshes;
  meshes.reserve(sections.size());
  for (const auto& [stretch, section] : sections) meshes.push_back(section.model.ToMesh());
  return meshes;
}

Model Model::Transformed(const Engine::Mat4& matrix) const {
  // Keeps normals at right angles to a surface that is scaled unevenly. The order of corners is
  // not touched, so a mirroring matrix would leave triangles facing against their normals.
  const Engine::Mat3 forNormals = glm::inverseTranspose(Engine::Mat3(matrix));
  Model result = *this;
  for (Engine::Vertex& vertex : result.vertices) {
    vertex.position = Engine::TransformPoint(matrix, vertex.position);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  }
  return result;
}

}  // namespace Korvalo::Content
