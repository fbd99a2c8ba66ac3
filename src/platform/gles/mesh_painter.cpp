/*
 * Draws a frame's meshes in passes that share one set of batches. Prepare settles the view, the
 * light, the shadow fit and the batches that the later passes read, so it comes first, and Upload
 * follows it. DrawShadows has to precede the lit passes, which sample its map. The see-through
 * pass belongs after the solid one, as it blends over what is already there.
 */
#include "platform/gles/mesh_painter.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/gles/shaders.h"

namespace Korvalo::Platform {
namespace {

using Engine::Vec3;

// Samplers of different types may not share a texture unit in one draw, so the atlas and the
// shadow map each have their own.
constexpr int pictureUnit = 0;
constexpr int shadowUnit = 1;

// Both are in texels of the shadow map.
constexpr float tapOffset = 0.8F;
constexpr float shadowLift = 1.1F;

/// A little coarser than the screen, which softens the shadows, and in steps, so that dragging a
/// window's edge does not make a new map every frame.
int ShadowMapSide(Engine::IVec2 screen) {
  constexpr int step = 256;
  // The divisions cut off in turn: 1440 pixels give 1152, which holds 4 whole steps, so the side
  // is 1024.
  return std::clamp(std::max(screen.x, screen.y) * 4 / 5 / step * step, 512, 2048);
}

}  // namespace

MeshPainter::MeshPainter() : depthProgram(meshDepthShader) {}

void MeshPainter::Prepare(const Engine::DrawList& list, const Quality& wanted) {
  view = list.view;
  lighting = list.lighting;
  quality = wanted;
  shadows.reset();
  if (quality.HasShadows() && !list.meshes.empty()) {
    const int side = ShadowMapSide(list.screenSize);
    if (!shadowMap || shadowMap->Side() != side) shadowMap.emplace(side);
    // There is no fit when the view sees nothing of the shadowed bounds. Casters out of view are
    // then not gathered, and the lit programs take no taps.
    shadows = FitShadows(view, lighting, shadowMap->UsableSide());
  }
  batches.Gather(list, shadows.has_value());
}

int MeshPainter::DrawShadows() {
  if (!shadows) return 0;
  shadowMap->BeginDrawing();
  UseDepthProgram(shadows->worldToClip);
  glPolygonOffset(1.5F, 2);
  int drawCalls = 0;
  for (const MeshBatch& batch : batches.All()) {
    // Of 3 instances only seen, 2 also casting and 1 only casting, this pass draws 3 to 6 and the
    // lit one 0 to 5.
    if (batch.beginOfCasting == batch.end) continue;
    Draw(batch, batch.beginOfCasting, batch.end);
    ++drawCalls;
  }
  glPolygonOffset(0, 0);
  return drawCalls;
}

int MeshPainter::DrawSolid() { return DrawLit(Kind::Solid); }

int MeshPainter::DrawSeeThrough() {
  // The same product as in UseLitProgram, so that the lit pass meets its own depths exactly.
  UseDepthProgram(view.projection * view.worldToView);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  int drawCalls = 0;
  for (const MeshBatch& batch : batches.All()) {
    if (!Shows(batch, Kind::SeeThrough)) continue;
    Draw(batch, batch.begin, batch.endOfSeen);
    ++drawCalls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  glEnable(GL_BLEND);
  drawCalls += DrawLit(Kind::SeeThrough);
  glDisable(GL_BLEND);
  return drawCalls;
}

void MeshPainter::UseDepthProgram(const Engine::Mat4& worldToClip) const {
  depthProgram.Use();
  depthProgram.Set("worldToClip", worldToClip);
}

void MeshPainter::UseLitProgram(bool withPictures) {
  const std::pair variant(shadows ? quality.shadowTaps : 0, withPictures);
  if (!litPrograms.contains(variant)) {
    // Built in place, since a program cannot be copied. The :d writes the bool as 0 or 1, which
    // the shader's #if can read.
    litPrograms.try_emplace(variant, litMeshShader,
                            fmt::format("#define SHADOW_TAPS {}\n#define HAS_PICTURE {:d}",
                                        variant.first, variant.second));
  }
  const ShaderProgram& program = litPrograms.at(variant);
  program.Use();
  program.Set("worldToClip", view.projection * view.worldToView);
  program.Set("eye", view.position);
  program.Set("toSun", -glm::normalize(lighting.sunDirection));
  program.Set("sun", Vec3(lighting.sun));
  program.Set("sky", Vec3(lighting.sky));
  program.Set("ground", Vec3(lighting.ground));
  program.Set("pictures", pictureUnit);
  program.Set("shadows", shadowUnit);
  if (shadows) SetShadowUniforms(program);
  glActiveTexture(GL_TEXTURE0 + pictureUnit);
  batches.Pictures().Bind();
}

void MeshPainter::SetShadowUniforms(const ShaderProgram& program) const {
  program.Set("worldToShadow", shadowMap->ClipToTexture() * shadows->worldToClip);
  program.Set("shadowLift", shadowLift * shadows->texelSize);
  program.Set("shadowTapOffset", tapOffset / static_cast<float>(shadowMap->Side()));
  glActiveTexture(GL_TEXTURE0 + shadowUnit);
  shadowMap->BindTexture();
}

int MeshPainter::DrawLit(Kind kind) {
  std::optional<bool> withPictures;
  int drawCalls = 0;
  for (const MeshBatch& batch : batches.All()) {
    if (!Shows(batch, kind)) continue;
    // Empty at first, so the first batch shown picks a program; later ones do so only when the
    // need for pictures changes.
    if (std::exchange(withPictures, batch.hasPictures) != batch.hasPictures) {
      UseLitProgram(batch.hasPictures);
    }
    Draw(batch, batch.begin, batch.endOfSeen);
    ++drawCalls;
  }
  return drawCalls;
}

bool MeshPainter::Shows(const MeshBatch& batch, Kind kind) {
  return batch.begin < batch.endOfSeen && batch.isSeeThrough == (kind == Kind::SeeThrough);
}

void MeshPainter::Draw(const MeshBatch& batch, std::size_t begin, std::size_t end) const {
  // Mirroring reverses the winding of triangles, so the front side is switched with it.
  glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
  batch.mesh->Draw(batches.Instances(), begin, end - begin);
}

}  // namespace Korvalo::Platform
