/*
 * Gathers the assets that the factory's builders share, so that each takes a single FactoryParts.
 * The game's data classes are only declared here, which suffices for references to them; code that
 * looks inside must include their headers.
 */
#pragma once

#include <array>
#include <vector>

#include "content/factory/factory.h"
#include "content/factory/floor_plan.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/template.h"

namespace Korvalo::Papermint {
class BandsManagerUpgradeData;
class MoneyUpgradeDatas;
}  // namespace Korvalo::Papermint

namespace Korvalo::Papermint::Machines {
class PressMachineData;
}

namespace Korvalo::Content {

struct FactoryMeshes {
  std::vector<Engine::MeshRef> hallSections;
  Engine::MeshRef ground, stores;
  Engine::MeshRef band, roll, knife;
  Engine::MeshRef pressBody, pressPiston, armFrame, stamp;
  Engine::MeshRef bandGhost, pressGhost, armFrameGhost;
  Engine::MeshRef sheet, palette, mote;
};

struct FactoryMaterials {
  /// These two show a model's own colours.
  Engine::MaterialRef matt, glossy;
  /// For what is on offer.
  Engine::MaterialRef ghost;
  // Both are worn by the mote mesh, in an arm's puff and its sparks.
  Engine::MaterialRef puff, spark;
  /// What a new machine bursts into, one colour each.
  std::array<Engine::MaterialRef, 3> confetti;
  // Also the material a stamp returns to as its default, beside the ghost as its transparent one.
  Engine::MaterialRef stampPaint;
  // Indexed by press, like the presses' data below, so both must keep the same order.
  std::array<Engine::MaterialRef, FloorPlan::pressCount> pressPaints;
};

struct WorldButtonArt {
  Engine::SpriteRef upgradePlate, unlockPlate, unaffordablePlate, videoPlate;
  Engine::SpriteRef band, press, arm, levelUp, faster, video, coin;
};

struct FactoryAssets::Parts {
  Engine::AssetRef<const Papermint::MoneyUpgradeDatas> banknotes;
  Engine::AssetRef<const Papermint::BandsManagerUpgradeData> bandPrices;
  std::array<Engine::AssetRef<const Papermint::Machines::PressMachineData>, FloorPlan::pressCount>
      presses;
  FactoryMeshes meshes;
  FactoryMaterials materials;
  WorldButtonArt buttons;
  // Filled last, by MakePooledTemplates, out of the members above.
  Engine::TemplateRef sheetTemplate, paletteTemplate;
};

using FactoryParts = FactoryAssets::Parts;

}  // namespace Korvalo::Content
