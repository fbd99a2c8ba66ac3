/*
 * Renders depth into a texture that is sampled by comparison, with a cleared rim kept outside the
 * viewport.
 */
#include "platform/gles/shadow_map.h"

namespace Korvalo::Platform {

ShadowMap::ShadowMap(int side) : side(side) {
  AllocateTexture(texture, GL_DEPTH_COMPONENT16, side);
  // Acts on the bound texture, so AllocateTexture has to leave this one bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

Engine::Mat4 ShadowMap::ClipToTexture() const {
  const float half = 0.5F * static_cast<float>(UsableSide()) / static_cast<float>(side);
  // With a side of 1024, `half` is 510 / 1024, so clip -1 lands on texel 2 and clip 1 on texel
  // 1022, the edges of the viewport.
  return Engine::Compose(Engine::Vec3(0.5F), Engine::noRotation, {half, half, 0.5F});
}

void ShadowMap::BeginDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(rim, rim, UsableSide(), UsableSide());
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Korvalo::Platform
