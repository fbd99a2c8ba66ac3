/*
 * Runs GlesRenderer in the context of a hidden window and has it draw into a RenderTarget, from
 * which ReadPicture copies the last frame. Parts holds the chain that this needs, built from
 * window to renderer. Each call that touches OpenGL makes the context current first, as another
 * may have taken its place.
 */
#include "platform/gles/offscreen_renderer.h"

#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/gles/gl_context.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/render_target.h"
#include "platform/window/sdl_subsystem.h"

namespace Korvalo::Platform {
namespace {

/// SDL gives a context only to a window, though this one is never drawn into.
class UnseenWindow {
 public:
  UnseenWindow() {
    // The override beats a driver named in the environment, and it has to be set before video
    // starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (video.emplace(SDL_INIT_VIDEO).IsRunning()) {
      GlContext::RequestAttributes();
      window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    }
    if (!window) {
      throw std::runtime_error(
          fmt::format("OpenGL ES 3.0 is not available without a display: {}", SDL_GetError()));
    }
  }

  SDL_Window& Get() const { return *window; }

 private:
  std::optional<SdlSubsystem> video;  // Started once the hints are set.
  // Declared after the video, so that it is destroyed before it.
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
};

}  // namespace

struct OffscreenRenderer::Parts {
  explicit Parts(const std::filesystem::path& font) : renderer(font) {}

  // The order matters: destruction runs backwards, so OpenGL objects go before their context, and
  // that before its window.
  UnseenWindow window;
  GlContext context{window.Get()};
  RenderTarget target;
  GlesRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& font)
    : parts(std::make_unique<Parts>(font)) {}

// Runs before the parts are destroyed, which delete their objects in whichever context is current.
OffscreenRenderer::~OffscreenRenderer() { parts->context.MakeCurrent(); }

void OffscreenRenderer::Draw(const Engine::DrawList& list, int qualityLevel) {
  parts->context.MakeCurrent();
  parts->target.Bind({list.screenSize});
  parts->renderer.Draw(list, qualityLevel);
  glFinish();
}

void OffscreenRenderer::Prepare(const Engine::DrawList& list, int qualityLevel) {
  parts->context.MakeCurrent();
  parts->renderer.Prepare(list, qualityLevel);
}

Engine::AssetRef<Engine::Picture> OffscreenRenderer::ReadPicture() const {
  const Engine::IVec2 size = parts->target.Size();
  auto picture = std::make_shared<Engine::Picture>(size);
  parts->context.MakeCurrent();
  parts->target.Bind({size});
  for (int y = 0; y < size.y; ++y) {
    // OpenGL counts rows from the bottom and the picture from the top: at a height of 480, row 0
    // is read from 479.
    glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &picture->pixels[std::size_t{4} * size.x * y]);
  }
  return picture;
}

int OffscreenRenderer::DrawCalls() const { return parts->renderer.DrawCalls(); }

}  // namespace Korvalo::Platform
