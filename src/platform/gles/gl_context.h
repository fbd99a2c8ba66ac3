#pragma once

struct SDL_Window;

namespace Korvalo::Platform {

/// An OpenGL ES 3.0 context, current on this thread from its construction.
class GlContext {
 public:
  /// Call after SDL's video has started and before the window is made with SDL_WINDOW_OPENGL.
  static void RequestAttributes();

  /// Throws std::runtime_error where there is no OpenGL ES 3.
  explicit GlContext(SDL_Window& window);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  void MakeCurrent() const;

 private:
  SDL_Window& window;
  void* context;
};

}  // namespace Korvalo::Platform
