#include "platform/gles/gl_context.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the graphics driver with its video, and what the driver's globals hold then looks
// leaked. Keeping libraries loaded spares the leak checker any suppression.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace Korvalo::Platform {

void GlContext::RequestAttributes() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

GlContext::GlContext(SDL_Window& window) : window(window), context(SDL_GL_CreateContext(&window)) {
  if (!context) {
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
  }
}

GlContext::~GlContext() { SDL_GL_DeleteContext(context); }

void GlContext::MakeCurrent() const { SDL_GL_MakeCurrent(&window, context); }

}  // namespace Korvalo::Platform
