#pragma once

#include <memory>
#include <string>

#include "engine/services/device.h"
#include "platform/gles/gl_context.h"
#include "platform/window/sdl_subsystem.h"

namespace Korvalo::Platform {

/// The game's resizable window, with an OpenGL ES context that is current while it lives.
class Window final : public Engine::Device {
 public:
  /// `wanted` is in the desktop's units, and shrinks in proportion to fit the display. Throws
  /// std::runtime_error without a display or without OpenGL ES 3.
  Window(const std::string& title, Engine::IVec2 wanted);

  Engine::Screen GetScreen() const override { return screen; }
  int ProcessorCount() const override;
  void OpenPage(const std::string& address) override;

  /// Between frames only, so that a frame sees one screen size throughout.
  void Measure();
  /// In the desktop's units: less than the screen's size on a high-density display.
  Engine::IVec2 Size() const { return size; }
  void Present();

 private:
  SdlSubsystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  GlContext context;
  Engine::Screen screen;
  Engine::IVec2 size{1};
};

}  // namespace Korvalo::Platform
