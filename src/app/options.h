#pragma once

#include <filesystem>

#include "engine/core/math.h"

namespace Korvalo::Launcher {

/// What the game and its tools are all told on the command line.
struct Options {
  /// Empty for the user's own.
  std::filesystem::path dataDir;
  /// Empty for the one beside the program.
  std::filesystem::path contentDir;
  Engine::IVec2 size{540, 960};
  bool editor = false;
};

}  // namespace Korvalo::Launcher
