#pragma once

#include <filesystem>

#include "platform/gles/flat_batches.h"
#include "platform/gles/shader_program.h"

namespace Korvalo::Platform {

/// Draws a frame's images and texts. Each Draw returns the number of draw calls that it made.
class FlatPainter {
 public:
  explicit FlatPainter(const std::filesystem::path& fontFile);

  void Prepare(const Engine::DrawList& list);
  void Upload();

  /// Those that meshes can hide.
  int DrawAmongMeshes() const;
  /// The floating ones, and the screen's.
  int DrawOverlay() const;

 private:
  void ReserveIndices(std::size_t quads);
  int Draw(std::size_t beginQuad, std::size_t endQuad) const;

  FlatBatches batches;
  ShaderProgram program;
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  std::size_t indexedQuads = 0;
};

}  // namespace Korvalo::Platform
