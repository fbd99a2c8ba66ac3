#include "platform/window/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/log.h"

namespace Korvalo::Platform {
namespace {

/// Left free for the title bar, whose height is not known before the window exists.
constexpr int frameAllowance = 48;

/// Left to itself, SDL falls back on a driver that shows nothing, and on the way Wayland's library
/// complains of a missing session. SDL_VIDEODRIVER still overrides this choice.
SdlSubsystem StartVideo() {
#ifdef __LINUX__
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
#endif
  return SdlSubsystem(SDL_INIT_VIDEO);
}

Engine::IVec2 FitToDisplay(Engine::IVec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Engine::Vec2 room = Engine::Vec2(usable.w, usable.h - frameAllowance) / Engine::Vec2(size);
  const float scale = std::min({room.x, room.y, 1.0F});
  return glm::max(Engine::IVec2(glm::round(Engine::Vec2(size) * scale)), 1);
}

SDL_Window* Open(const SdlSubsystem& video, const std::string& title, Engine::IVec2 wanted) {
  if (!video.IsRunning()) throw std::runtime_error("There is no display to open a window on");
  // The left button is made a finger by FingerInput; SDL's own emulation would double it.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  GlContext::RequestAttributes();

  const Engine::IVec2 size = FitToDisplay(wanted);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    throw std::runtime_error(
        fmt::format("Cannot open an OpenGL ES 3.0 window: {}", SDL_GetError()));
  }
  return window;
}

}  // namespace

Window::Window(const std::string& title, Engine::IVec2 wanted)
    : video(StartVideo()), window(Open(video, title, wanted), SDL_DestroyWindow), context(*window) {
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  Measure();
}

int Window::ProcessorCount() const { return SDL_GetCPUCount(); }

void Window::OpenPage(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    Engine::Log::Warning("Cannot open {}: {}", address, SDL_GetError());
  }
}

void Window::Measure() {
  Engine::IVec2 pixels{0};
  SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  size = glm::max(size, 1);
  // SDL keeps a window clear of notches and system bars, so all of it is safe.
  screen = Engine::Screen::Whole(glm::max(pixels, 1));
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace Korvalo::Platform
