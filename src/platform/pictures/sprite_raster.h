#pragma once

#include "engine/graphics/sprite.h"

namespace Korvalo::Platform {

struct SpriteRaster {
  /// With the colours multiplied by the alpha, so that filtering leaves no dark fringe.
  Engine::AssetRef<const Engine::Picture> picture;
  /// How much of the picture the sprite covers, from the top left: it may end within a pixel.
  Engine::Vec2 coveredSize{0};
};

/// Pixels are made smaller but never larger. Throws std::runtime_error for art that cannot be read.
SpriteRaster Rasterise(const Engine::Sprite& sprite, int longestSide);

}  // namespace Korvalo::Platform
