#pragma once

#include <algorithm>
#include <array>

#include "engine/services/renderer.h"

namespace Korvalo::Platform {

/// What a quality level spends.
struct Quality {
  /// A level that does not exist counts as the nearest that does.
  static Quality OfLevel(int level);

  bool HasShadows() const { return shadowTaps > 0; }

  int samples = 0;
  /// More make the shadows' edges softer. Each costs a software rasteriser a tenth of a frame.
  int shadowTaps = 0;
};

inline Quality Quality::OfLevel(int level) {
  constexpr std::array<Quality, Engine::qualityLevelNames.size()> levels{{
      {},
      {.shadowTaps = 1},
      {.samples = 4, .shadowTaps = 3},
  }};
  return levels[std::clamp<int>(level, 0, levels.size() - 1)];
}

}  // namespace Korvalo::Platform
