#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/renderer.h"
#include "platform/text/font_file.h"

namespace Korvalo::Platform {

/// The real renderer without a display: it starts SDL's offscreen video, makes a context of its own
/// and draws into memory, at whatever size the list asks for.
class OffscreenRenderer final : public Engine::Renderer {
 public:
  /// Throws std::runtime_error without OpenGL ES 3 or without the font.
  explicit OffscreenRenderer(const std::filesystem::path& font = ShippedFontFile());
  ~OffscreenRenderer() override;

  /// Returns when the frame is finished, not when it is queued.
  void Draw(const Engine::DrawList& list, int qualityLevel) override;

  /// See GlesRenderer.
  void Prepare(const Engine::DrawList& list, int qualityLevel);

  /// Both are of the last frame.
  Engine::AssetRef<Engine::Picture> ReadPicture() const;
  int DrawCalls() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace Korvalo::Platform
