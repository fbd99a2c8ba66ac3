/*
 * Hands each draw list to an offscreen renderer's Prepare alone, so that preparation can be timed
 * by itself.
 */
#pragma once

#include "engine/services/renderer.h"
#include "platform/gles/offscreen_renderer.h"

namespace Korvalo::Bench {

/// Stops where the driver's work would begin.
class Preparer final : public Engine::Renderer {
 public:
  explicit Preparer(Platform::OffscreenRenderer& renderer) : renderer(renderer) {}

  void Draw(const Engine::DrawList& list, int qualityLevel) override {
    renderer.Prepare(list, qualityLevel);
  }

 private:
  // Not owned: it must outlive this object.
  Platform::OffscreenRenderer& renderer;
};

}  // namespace Korvalo::Bench
