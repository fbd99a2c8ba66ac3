/*
 * Runs a whole frame in a fixed order: batch, upload, shadows, world, overlay. GlesRenderer turns
 * away screens without area and picks the quality, while Passes holds the painters and the GL
 * state they share. The world goes either straight to the caller's framebuffer or to a
 * multisampled target that is resolved into it before the overlay.
 */
#include "platform/gles/gles_renderer.h"

#include <array>

#include "platform/gles/flat_painter.h"
#include "platform/gles/mesh_painter.h"
#include "platform/gles/quality.h"
#include "platform/gles/render_target.h"

namespace Korvalo::Platform {

/// A frame: the shadow map; the world, multisampled if the quality says so; the overlay.
class GlesRenderer::Passes {
 public:
  explicit Passes(const std::filesystem::path& font) : flats(font) {
    // Every pass finds this state and leaves it so.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Stays on for good, so a pass that sets an offset has to put it back to zero.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DITHER);
    // Takes source colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void Prepare(const Engine::DrawList& list, const Quality& quality) {
    meshes.Prepare(list, quality);
    flats.Prepare(list);
  }

  void Upload() {
    meshes.Upload();
    flats.Upload();
  }

  void Draw(const Engine::DrawList& list, const Quality& quality) {
    // This and the alpha query ask about the framebuffer the caller bound, so both come before any
    // pass binds another.
    const GLuint screen = GetInteger(GL_DRAW_FRAMEBUFFER_BINDING);
    // Samples resolve only into the format that they are in.
    const GLenum format = GetInteger(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
    // Without meshes there is nothing to multisample but flats, so the frame skips the extra
    // target and its resolve.
    const bool isMultisampled = quality.samples > 0 && !list.meshes.empty();
    Prepare(list, quality);
    Upload();

    // Assigns where the later passes add, which starts the count anew each frame.
    drawCalls = meshes.DrawShadows();
    if (isMultisampled) {
      multisampled.Bind({list.screenSize, format, quality.samples});
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, screen);
    }
    DrawWorld(list);
    if (isMultisampled) ResolveInto(screen);
    // Comes after the resolve, which would otherwise copy the world over it.
    drawCalls += flats.DrawOverlay();
  }

  int DrawCalls() const { return drawCalls; }

 private:
  void DrawWorld(const Engine::DrawList& list) {
    const Engine::Color background = list.view.background;
    glViewport(0, 0, list.screenSize.x, list.screenSize.y);
    glClearColor(background.r, background.g, background.b, 1);
    // Clearing depth obeys the depth mask, so a pass that turns writing off must turn it on again.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls += meshes.DrawSolid();
    drawCalls += flats.DrawAmongMeshes();  // Before the ghosts, through which they show.
    drawCalls += meshes.DrawSeeThrough();
  }

  void ResolveInto(GLuint screen) const {
    const Engine::IVec2 size = multisampled.Size();
    // Only the drawing side moves to the screen; the multisampled target stays bound for reading,
    // as the blit and the invalidation need.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a phone from writing the samples out to memory.
    constexpr std::array<GLenum, 2> spent{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Must follow the blit, since the samples are undefined afterwards.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, spent.size(), spent.data());
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
  }

  FlatPainter flats;
  MeshPainter meshes;
  RenderTarget multisampled;
  int drawCalls = 0;
};

GlesRenderer::GlesRenderer(const std::filesystem::path& font)
    : passes(std::make_unique<Passes>(font)) {}

// Defined here because unique_ptr needs the whole of Passes to destroy it.
GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::Draw(const Engine::DrawList& list, int qualityLevel) {
  // Nothing is drawn for an empty screen, and DrawCalls keeps the last frame's count.
  if (list.screenSize.x <= 0 || list.screenSize.y <= 0) return;
  passes->Draw(list, Quality::OfLevel(qualityLevel));
}

void GlesRenderer::Prepare(const Engine::DrawList& list, int qualityLevel) {
  passes->Prepare(list, Quality::OfLevel(qualityLevel));
}

int GlesRenderer::DrawCalls() const { return passes->DrawCalls(); }

}  // namespace Korvalo::Platform
