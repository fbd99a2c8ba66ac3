#pragma once

#include <memory>

#include "engine/core/asset.h"

namespace Korvalo::Engine {
class Camera;
class SceneObject;
}  // namespace Korvalo::Engine

namespace Korvalo::Papermint {
class CommonData;
}  // namespace Korvalo::Papermint

namespace Korvalo::Papermint::MenuUpgrades {
class MenuUpgradeButtonData;
}  // namespace Korvalo::Papermint::MenuUpgrades

namespace Korvalo::Content {

/// The factory's tables, art and models. Copies share them.
struct FactoryAssets {
  using MenuUpgradeTable = Engine::AssetRef<const Papermint::MenuUpgrades::MenuUpgradeButtonData>;
  struct Parts;

  /// Needs a running application. Throws DataError for a file that is missing or wrong.
  static FactoryAssets Load();

  Engine::AssetRef<const Papermint::CommonData> commonData;
  MenuUpgradeTable offlineEarning;
  MenuUpgradeTable qualityPaper;
  MenuUpgradeTable sustainableMachines;
  MenuUpgradeTable armTweak;
  MenuUpgradeTable betterMachineOil;
  /// Sheets on a full band.
  int bandCapacity = 0;
  /// What a sheet is worth in a new game.
  float startingSheetValue = 0;

  /// All that only the factory's own builders need.
  std::shared_ptr<const Parts> parts;
};

/// Sets the lens, the background and the pose in which a new game starts.
void ConfigureMainCamera(Engine::Camera& camera);

/// Adds the hall and its sun, the machines, the pools of sheets and palettes, the camera controller
/// and the handler of taps on world buttons.
void BuildFactory(Engine::SceneObject& root, const FactoryAssets& assets);

}  // namespace Korvalo::Content
