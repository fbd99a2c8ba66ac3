/*
 * Turns a sprite's art into premultiplied pixels whose longer side is about the requested length.
 * A sprite with a picture has it scaled down; otherwise its SVG is drawn at the requested size.
 * Both ways multiply by the alpha last, on a picture of their own, so the sprite's art is not
 * changed.
 */
#include "platform/pictures/sprite_raster.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/pictures/surface.h"

namespace Korvalo::Platform {
namespace {

using Engine::IVec2;
using Engine::Picture;
using Engine::Vec2;

Vec2 ScaledTo(Vec2 size, int longestSide) {
  // Keeps the proportions: 200 by 100 with a longest side of 64 becomes 64 by 32.
  return size * static_cast<float>(longestSide) / std::max(size.x, size.y);
}

void Premultiply(Picture& picture) {
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    std::uint8_t* pixel = &picture.pixels[i];
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 100 at alpha 101 gives 40, where plain division would
      // give 39.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
}

SpriteRaster FromPixels(const Picture& source, int longestSide) {
  if (source.pixels.empty()) throw std::runtime_error("A sprite's picture is empty.");
  // The lower bound saves thin art: 1000 by 3 at 64 would truncate to 64 by 0, and becomes 64 by
  // 1. The upper bound stops enlargement.
  const IVec2 size = glm::clamp(IVec2(ScaledTo(source.size, longestSide)), IVec2(1), source.size);
  auto picture = std::make_shared<Picture>(size);
  // The surfaces share the pictures' pixels, so the stretch writes straight into `picture`.
  SDL_SoftStretchLinear(SurfaceOver(source).get(), nullptr, SurfaceOver(*picture).get(), nullptr);
  Premultiply(*picture);
  return {picture, size};
}

SpriteRaster FromSvg(const Engine::Sprite& sprite, int longestSide) {
  const Stream stream = StreamOver(sprite.svg);
  if (!stream || !IMG_isSVG(stream.get())) throw std::runtime_error("A sprite's art is not SVG.");
  const auto picture =
      ToPicture(Surface(IMG_LoadSizedSVG_RW(stream.get(), longestSide, longestSide)),
                "A sprite's SVG cannot be read");
  Premultiply(*picture);

  const Vec2 whole = picture->size;
  const Vec2 exact = ScaledTo(sprite.size, longestSide);
  // The raster has whole pixels but the sprite may not: 100 by 33 at 64 is exactly 64 by 21.12, so
  // of a raster 22 high only 21.12 is covered. A difference above one pixel means that the SVG has
  // other proportions than the sprite, and then the whole raster counts.
  const bool hasSameShape = glm::all(glm::lessThanEqual(glm::abs(whole - exact), Vec2(1)));
  return {picture, hasSameShape ? glm::min(exact, whole) : whole};
}

}  // namespace

SpriteRaster Rasterise(const Engine::Sprite& sprite, int longestSide) {
  return sprite.picture ? FromPixels(*sprite.picture, longestSide) : FromSvg(sprite, longestSide);
}

}  // namespace Korvalo::Platform
