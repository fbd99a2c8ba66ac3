/*
 * Puts a mesh into vertex and index buffers once, then draws many copies of it per call. The
 * constructor records the mesh's own attributes in the layout; the per-copy ones are pointed at
 * the caller's instance buffer on each Draw, because the range of copies changes.
 */
#include "platform/gles/gpu_mesh.h"

#include <algorithm>

namespace Korvalo::Platform {
namespace {

using Engine::Vertex;

/// The inputs of the mesh shaders.
enum Location : GLuint {
  // The numbers have to agree with the shaders. ToWorld takes three locations, 4 to 6, one for
  // each row, so MaterialColor is 7 and PictureRegion 9.
  Position,
  Normal,
  VertexColor,
  Uv,
  ToWorld,
  MaterialColor = ToWorld + 3,
  GlossAndGlow,
  PictureRegion,
};

// Skips whole records: with `first` at 100, each attribute starts 100 instances further on. Needs
// the layout and the instance buffer to be bound.
void PointAtInstances(std::size_t first) {
  const auto set = [first](GLuint location, int components, GLenum type, std::size_t offset) {
    SetAttribute<MeshInstance>(location, components, type, first * sizeof(MeshInstance) + offset);
  };
  for (GLuint row = 0; row < 3; ++row) {
    set(ToWorld + row, 4, GL_FLOAT,
        offsetof(MeshInstance, toWorldRows) + row * sizeof(Engine::Vec4));
  }
  set(MaterialColor, 4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, color));
  set(GlossAndGlow, 4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, glossAndGlow));
  set(PictureRegion, 4, GL_UNSIGNED_SHORT, offsetof(MeshInstance, picture));
}

}  // namespace

GpuMesh::GpuMesh(const Engine::Mesh& mesh)
    : indexCount(static_cast<GLsizei>(mesh.indices.size())),
      showsPictures(
          std::ranges::any_of(mesh.vertices, [](const Vertex& each) { return each.uv.x >= 0; })) {
  // Bound before the uploads, so that the layout records the index buffer.
  glBindVertexArray(layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.indices), GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
  // These read from the vertex buffer, which the last Upload left bound.
  SetAttribute<Vertex>(Position, 3, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute<Vertex>(Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
  SetAttribute<Vertex>(VertexColor, 4, GL_FLOAT, offsetof(Vertex, color));
  SetAttribute<Vertex>(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
  for (GLuint location = ToWorld; location <= PictureRegion; ++location) {
    // Advances once per copy instead of once per vertex. The layout remembers it, so Draw need not
    // repeat it.
    glVertexAttribDivisor(location, 1);
  }
}

void GpuMesh::Draw(const GlBuffer& instances, std::size_t first, std::size_t count) const {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  PointAtInstances(first);  // OpenGL ES 3.0 cannot be told where to begin.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
}

}  // namespace Korvalo::Platform
