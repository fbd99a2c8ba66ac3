#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/gles/mesh_batches.h"
#include "platform/gles/quality.h"
#include "platform/gles/shader_program.h"
#include "platform/gles/shadow_fit.h"
#include "platform/gles/shadow_map.h"

namespace Korvalo::Platform {

/// Draws a frame's meshes. Each Draw returns the number of draw calls that it made.
class MeshPainter {
 public:
  MeshPainter();

  void Prepare(const Engine::DrawList& list, const Quality& wanted);
  void Upload() const { batches.Upload(); }

  /// Into the shadow map, which it leaves as the target.
  int DrawShadows();
  int DrawSolid();
  /// Shows only the nearest see-through surface, so that a ghost does not show its own insides.
  int DrawSeeThrough();

 private:
  enum class Kind { Solid, SeeThrough };

  void UseDepthProgram(const Engine::Mat4& worldToClip) const;
  void UseLitProgram(bool withPictures);
  void SetShadowUniforms(const ShaderProgram& program) const;

  int DrawLit(Kind kind);
  static bool Shows(const MeshBatch& batch, Kind kind);
  void Draw(const MeshBatch& batch, std::size_t begin, std::size_t end) const;

  ShaderProgram depthProgram;
  /// By shadow taps and pictures; each is compiled when it is first needed.
  std::map<std::pair<int, bool>, ShaderProgram> litPrograms;
  MeshBatches batches;
  std::optional<ShadowMap> shadowMap;

  Engine::View view;
  Engine::Lighting lighting;
  Quality quality;
  std::optional<ShadowFit> shadows;  // None in a frame that has no shadows.
};

}  // namespace Korvalo::Platform
