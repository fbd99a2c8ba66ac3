/*
 * Keeps a framebuffer with two renderbuffers and gives them new storage only when Bind is asked
 * for another layout.
 */
#include "platform/gles/render_target.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Korvalo::Platform {

void RenderTarget::Bind(const Layout& wanted) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (layout == wanted) return;

  layout = wanted;
  Attach(color, GL_COLOR_ATTACHMENT0, layout.colorFormat);
  Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
  // Storage over the limit is refused and leaves the old one in place, so the framebuffer could
  // still count as complete.
  const bool isTooLarge =
      glm::max(wanted.size.x, wanted.size.y) > GetInteger(GL_MAX_RENDERBUFFER_SIZE);
  if (isTooLarge || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Forgets the layout, so that the next Bind for it tries again instead of returning early.
    layout = {};
    throw std::runtime_error(
        fmt::format("A frame of {}x{} pixels cannot be drawn.", wanted.size.x, wanted.size.y));
  }
}

void RenderTarget::Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, layout.samples, format, layout.size.x,
                                   layout.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace Korvalo::Platform
