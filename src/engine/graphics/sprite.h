#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/picture.h"

namespace Korvalo::Engine {

/// A flat picture for canvases and materials: SVG art, which the renderer rasterises as finely as
/// it needs, or pixels.
struct Sprite final : Asset {
  std::string svg;
  AssetRef<const Picture> picture;  // In place of `svg`.
  /// The natural size in canvas units.
  Vec2 size{100};
  /// The edges that a sliced image does not stretch, in canvas units: left, bottom, right, top.
  Vec4 border{0};
};

using SpriteRef = AssetRef<const Sprite>;

}  // namespace Korvalo::Engine
