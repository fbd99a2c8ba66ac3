#pragma once

#include <optional>

#include "engine/graphics/draw_list.h"

namespace Korvalo::Platform {

/// How the sun sees the part of the world whose shadows the camera sees.
struct ShadowFit {
  Engine::Mat4 worldToClip{1};
  /// The longer side of one of the map's texels, in the world.
  float texelSize = 0;
};

/// For a square map of `texels` a side; none when the camera sees nothing of the shadowed space.
/// The map moves by whole texels and changes its size in steps, so that edges do not crawl.
std::optional<ShadowFit> FitShadows(const Engine::View& view, const Engine::Lighting& lighting,
                                    int texels);

}  // namespace Korvalo::Platform
