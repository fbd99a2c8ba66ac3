#pragma once

#include "platform/gles/gl_objects.h"

namespace Korvalo::Platform {

/// A colour and a depth buffer to draw into.
class RenderTarget {
 public:
  struct Layout {
    Engine::IVec2 size{0};
    GLenum colorFormat = GL_RGBA8;
    int samples = 0;

    bool operator==(const Layout&) const = default;
  };

  /// Binds it for drawing and reading; the buffers are made anew when the layout has changed.
  /// Throws std::runtime_error when the driver cannot provide them.
  void Bind(const Layout& wanted);

  Engine::IVec2 Size() const { return layout.size; }

 private:
  void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format) const;

  Layout layout;
  GlFramebuffer framebuffer;
  GlRenderbuffer color;
  GlRenderbuffer depth;
};

}  // namespace Korvalo::Platform
