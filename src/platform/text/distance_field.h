#pragma once

#include "engine/graphics/picture.h"

namespace Korvalo::Platform {

/// A white picture whose alpha tells how far each texel is from the edge of the shape that the
/// alpha of `shape` draws: one half on the edge, 1 at `spread` texels inside it, 0 as far outside.
/// A texel stands for `reduction` pixels each way, an odd number, and `spread` texels are added on
/// every side.
Engine::AssetRef<Engine::Picture> DistanceField(const Engine::Picture& shape, int reduction,
                                                int spread);

}  // namespace Korvalo::Platform
