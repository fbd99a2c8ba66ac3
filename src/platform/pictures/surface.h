#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/graphics/picture.h"

namespace Korvalo::Platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct StreamCloser {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

/// The bytes must outlive the stream.
Stream StreamOver(std::string_view bytes);
/// Shares the picture's pixels; SDL has no read-only surface.
Surface SurfaceOver(const Engine::Picture& picture);

/// Takes what an SDL call returned. For none it throws std::runtime_error: `failure`, then SDL's
/// reason.
Engine::AssetRef<Engine::Picture> ToPicture(Surface surface, std::string_view failure);

}  // namespace Korvalo::Platform
