/*
 * Bridges the engine's byte and pixel buffers and SDL's streams and surfaces. Going in, memory is
 * wrapped without a copy; coming out, ToPicture copies the pixels into a picture of its own.
 */
#include "platform/pictures/surface.h"

#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace Korvalo::Platform {

Stream StreamOver(std::string_view bytes) {
  // SDL refuses an empty buffer, so empty bytes give a null stream, which callers have to check.
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Surface SurfaceOver(const Engine::Picture& picture) {
  // The pixels must outlive the surface, and a surface over a picture that is const must only be
  // read.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.pixels.data()), picture.size.x, picture.size.y, 32,
      4 * picture.size.x, SDL_PIXELFORMAT_RGBA32));
}

Engine::AssetRef<Engine::Picture> ToPicture(Surface surface, std::string_view failure) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only after the conversion has read it. A failed conversion leaves
    // null, which the next check reports.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));

  auto picture = std::make_shared<Engine::Picture>(Engine::IVec2(surface->w, surface->h));
  const std::size_t rowBytes = std::size_t{4} * surface->w;
  for (int y = 0; y < surface->h; ++y) {
    // Rows are copied one by one because SDL may pad them: `pitch` can be larger than `rowBytes`.
    std::memcpy(picture->pixels.data() + y * rowBytes,
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes);
  }
  return picture;
}

}  // namespace Korvalo::Platform
