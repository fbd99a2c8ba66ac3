/*
 * Draws the quads of FlatBatches with one shader and one vertex layout. A frame goes through
 * Prepare, which batches, then Upload, then the two draws, which split the same buffer at
 * QuadsAmongMeshes. The index buffer follows one fixed pattern, so it is rebuilt only when a frame
 * has more quads than it covers.
 */
#include "platform/gles/flat_painter.h"

#include <bit>

#include "platform/gles/shaders.h"

namespace Korvalo::Platform {
namespace {

constexpr std::array<std::uint32_t, 6> quadCorners{0, 1, 2, 0, 2, 3};

}  // namespace

FlatPainter::FlatPainter(const std::filesystem::path& fontFile)
    : batches(fontFile), program(flatShader) {
  glBindVertexArray(layout);
  // The layout records the buffer bound at each attribute call, so this comes first. Later uploads
  // refill the same buffer and the layout stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  SetAttribute<FlatVertex>(0, 4, GL_FLOAT, offsetof(FlatVertex, clipPosition));
  SetAttribute<FlatVertex>(1, 2, GL_UNSIGNED_SHORT, offsetof(FlatVertex, uv));
  SetAttribute<FlatVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
  SetAttribute<FlatVertex>(3, 1, GL_FLOAT, offsetof(FlatVertex, glyphEdge));
}

void FlatPainter::Prepare(const Engine::DrawList& list) { batches.Gather(list); }

void FlatPainter::Upload() {
  ReserveIndices(batches.Quads().size());
  Platform::Upload(GL_ARRAY_BUFFER, vertices, batches.Quads(), GL_STREAM_DRAW);
}

int FlatPainter::DrawAmongMeshes() const {
  // Enough to win over the surface that it lies on, and too little to show through the next sheet.
  glPolygonOffset(-0.04F, -16);
  const int drawCalls = Draw(0, batches.QuadsAmongMeshes());
  // Offsetting stays enabled for the other passes, so a value left here would shift their surfaces
  // too.
  glPolygonOffset(0, 0);
  return drawCalls;
}

int FlatPainter::DrawOverlay() const {
  glDisable(GL_DEPTH_TEST);
  const int drawCalls = Draw(batches.QuadsAmongMeshes(), batches.Quads().size());
  glEnable(GL_DEPTH_TEST);
  return drawCalls;
}

void FlatPainter::ReserveIndices(std::size_t quads) {
  if (quads <= indexedQuads) return;
  // Rounding up to a power of two makes rebuilding rare: 300 quads reserve 512.
  indexedQuads = std::bit_ceil(quads);
  std::vector<std::uint32_t> corners;
  for (std::uint32_t quad = 0; quad < indexedQuads; ++quad) {
    for (const std::uint32_t corner : quadCorners) corners.push_back(4 * quad + corner);
  }
  // The index buffer's binding belongs to the bound layout; without this, another layout would
  // receive it.
  glBindVertexArray(layout);
  Platform::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, corners, GL_STATIC_DRAW);
}

int FlatPainter::Draw(std::size_t beginQuad, std::size_t endQuad) const {
  if (beginQuad == endQuad) return 0;
  const Atlas& atlas = batches.GetAtlas();
  atlas.Bind();
  program.Use();
  // Turns a step in texture shares into a change of the distance field.
  program.Set("fieldSlope", static_cast<float>(atlas.Side()) / (2 * Font::fieldSpread));

  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Blended quads leave depth alone, so their clear parts cannot hide what is drawn later.
  glDepthMask(GL_FALSE);
  glBindVertexArray(layout);
  // Each quad has six indices of four bytes, so quad 10 starts at byte 240.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((endQuad - beginQuad) * quadCorners.size()),
                 GL_UNSIGNED_INT, BufferOffset(beginQuad * sizeof(quadCorners)));
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace Korvalo::Platform
