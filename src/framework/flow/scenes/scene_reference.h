#pragma once

#include <string>

namespace Korvalo::Systems::Scenes {

/// Names a scene by its path in the build list.
struct SceneReference {
  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string path) { scenePath = std::move(path); }
  operator const std::string&() const { return scenePath; }

  std::string scenePath;
};

}  // namespace Korvalo::Systems::Scenes
