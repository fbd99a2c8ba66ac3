#pragma once

#include <vector>

#include "framework/flow/levels/level_data.h"
#include "framework/flow/scenes/scene_reference.h"

namespace Korvalo::Content {

/// The levels, and the paths under which the game scene is listed.
struct LevelList final : Engine::DataAsset {
  void Read(const Engine::DataReader& reader) override;

  Engine::AssetRef<const Systems::Levels::Data::AllLevels> levels;
  std::vector<Systems::Scenes::SceneReference> gameScenes;
};

}  // namespace Korvalo::Content
