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

  /// The first half of Draw, for measuring: it batches the list and hands the data to the driver.
  void Prepare(const Engine::DrawList& list, int qualityLevel);

  /// Of the last frame, the shadow pass included.
  int DrawCalls() const;

 private:
  class Passes;

  std::unique_ptr<Passes> passes;  // Keeps the GL headers from those who only make a renderer.
};

}  // namespace Korvalo::Platform
