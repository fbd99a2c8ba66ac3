#pragma once

#include <array>
#include <string_view>

#include "engine/graphics/draw_list.h"

namespace Korvalo::Engine {

/// A quality level is a position in this list.
inline constexpr std::array<std::string_view, 3> qualityLevelNames{"Low", "Medium", "High"};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void Draw(const DrawList& list, int qualityLevel) = 0;
};

}  // namespace Korvalo::Engine
