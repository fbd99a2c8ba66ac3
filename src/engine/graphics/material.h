#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace Korvalo::Engine {

/// How a mesh looks. Its colour and picture are multiplied with the mesh's vertex colours.
struct Material final : Asset {
  /// An alpha below 1 makes the mesh see-through, and it then casts no shadow.
  Color color = white;
  SpriteRef picture;
  /// The strength of the sun's highlight, from 0 to 1.
  float gloss = 0;
  /// 0 is shaded by the light; 1 shows the colour as it is.
  float glow = 0;
};

using MaterialRef = AssetRef<const Material>;

}  // namespace Korvalo::Engine
