#pragma once

#include "engine/graphics/mesh.h"
#include "platform/gles/atlas.h"
#include "platform/gles/gl_objects.h"

namespace Korvalo::Platform {

/// One copy of a mesh. Its material travels with it, so that copies need not share one.
struct MeshInstance {
  glm::mat3x4 toWorldRows{1};
  Bytes4 color{0};
  Bytes4 glossAndGlow{0};
  Region picture{0};
};

/// A mesh in the driver's memory.
class GpuMesh {
 public:
  explicit GpuMesh(const Engine::Mesh& mesh);

  /// One draw call, for `count` of the MeshInstances in the buffer.
  void Draw(const GlBuffer& instances, std::size_t first, std::size_t count) const;

  /// Whether any of its vertices has a place on the material's picture.
  bool ShowsPictures() const { return showsPictures; }

 private:
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  GLsizei indexCount;
  bool showsPictures;
};

}  // namespace Korvalo::Platform
