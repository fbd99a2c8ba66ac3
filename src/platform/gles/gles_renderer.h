#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/renderer.h"
#include "platform/text/font_file.h"

namespace Korvalo::Platform {

/// Draws into the framebuffer that is bound, which must have a depth buffer and be as large as the
/// list's screen. It needs the same GlContext to be current for all its life.
class GlesRenderer final : public Engine::Renderer {
 public:
  /// Throws std::runtime_error when the font cannot be read or a shader is refused.
  explicit GlesRenderer(const std::filesystem::path& font = ShippedFontFile());
  ~GlesRenderer() override;

  void Draw(const Engine::DrawList& list, int qualityLevel) override;

  /// The part of Draw that comes before handing the frame to the driver, for measuring: it batches
  /// the list. Only a mesh, a picture or a glyph that it has not seen before makes it call GL.
  void Prepare(const Engine::DrawList& list, int qualityLevel);

  /// Of the last frame, the shadow pass included.
  int DrawCalls() const;

 private:
  class Passes;

  std::unique_ptr<Passes> passes;  // Keeps the GL headers from those who only make a renderer.
};

}  // namespace Korvalo::Platform
