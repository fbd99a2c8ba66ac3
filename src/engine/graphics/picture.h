#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Korvalo::Engine {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Picture final : Asset {
  explicit Picture(IVec2 size) : size(size), pixels(std::size_t{4} * size.x * size.y, 0xff) {}

  IVec2 size;
  std::vector<std::uint8_t> pixels;
};

}  // namespace Korvalo::Engine
