#pragma once

#include "platform/gles/gl_objects.h"

namespace Korvalo::Platform {

/// The depth of the world as the sun sees it.
class ShadowMap {
 public:
  explicit ShadowMap(int side);

  int Side() const { return side; }
  /// Nothing is drawn on the map's rim, so whatever lies beyond it is in the sun.
  int UsableSide() const { return side - 2 * rim; }
  /// From the sun's clip space to the texture's coordinates and depth.
  Engine::Mat4 ClipToTexture() const;

  /// Clears the map and makes it the target.
  void BeginDrawing() const;
  void BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }

 private:
  static constexpr int rim = 2;

  int side;
  GlTexture texture;
  GlFramebuffer framebuffer;
};

}  // namespace Korvalo::Platform
