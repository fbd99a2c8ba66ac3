/*
 * Reads the balance tables and SVG art, builds the meshes and materials in code, and bundles them
 * into one FactoryAssets. Load takes the library from the running application, reads the shared
 * tables itself and leaves the rest to LoadParts. LoadParts checks its price tables against the
 * floor plan and makes the pooled templates last, once the meshes and materials are in place. The
 * parts are held by shared pointer, so copying the result builds nothing again.
 */
#include <fmt/format.h>

#include "content/factory/machines.h"
#include "content/factory/models/models.h"
#include "content/factory/parts.h"
#include "content/palette.h"
#include "engine/application/application.h"
#include "engine/data/asset_library.h"
#include "game/common/common_data.h"
#include "game/tables/bands_manager_upgrade_data.h"
#include "game/tables/menu_upgrade_button_data.h"
#include "game/tables/money_upgrade_datas.h"
#include "game/tables/press_machine_data.h"

namespace Korvalo::Content {
namespace {

using Engine::AssetLibrary;
using Engine::Color;
using Engine::Material;
using Engine::MaterialRef;

template <class T>
Engine::AssetRef<const T> LoadTable(AssetLibrary& library, std::string_view name) {
  // `name` carries neither folder nor extension: "press_3" is read from balance/press_3.json.
  return library.Load<T>(fmt::format("balance/{}.json", name));
}

// Builds each model once, so that machines of one kind can share a mesh. Only the hall is cut into
// sections.
FactoryMeshes MakeMeshes() {
  // More sections would save triangles, but each one in view costs two draw calls.
  constexpr int sections = 3;
  return {.hallSections = Models::Hall().ToSections(sections),
          .ground = Models::Ground().ToMesh(),
          .stores = Models::Stores().ToMesh(),
          .band = Models::Band().ToMesh(),
          .roll = Models::Roll().ToMesh(),
          .knife = Models::Knife().ToMesh(),
          .pressBody = Models::PressBody().ToMesh(),
          .pressPiston = Models::PressPiston().ToMesh(),
          .armFrame = Models::ArmFrame().ToMesh(),
          .stamp = Models::Stamp().ToMesh(),
          .bandGhost = Models::BandGhost().ToMesh(),
          .pressGhost = Models::PressGhost().ToMesh(),
          .armFrameGhost = Models::ArmFrameGhost().ToMesh(),
          .sheet = Models::Sheet().ToMesh(),
          .palette = Models::Palette().ToMesh(),
          .mote = Models::Mote().ToMesh()};
}

// Makes a new material on each call and returns it open to change, so MakePaint can add a picture
// to its own without touching another.
std::shared_ptr<Material> MakeMaterial(Color color, float gloss, float glow = 0) {
  auto material = std::make_shared<Material>();
  material->color = color;
  material->gloss = gloss;
  material->glow = glow;
  return material;
}

/// Colours only the surfaces with the finish Paint: the material's own colour would tint them all.
MaterialRef MakePaint(Color color) {
  auto swatch = std::make_shared<Engine::Picture>(Engine::IVec2(1));
  // Only red, green and blue are copied; an alpha in `color` is dropped here.
  for (int channel = 0; channel < 3; ++channel) {
    // Expects channels from 0 to 1: 0.5 gives 127.5 and rounds to 128, while 1.2 would give 306
    // and wrap to 50 in a byte.
    swatch->pixels[channel] = static_cast<std::uint8_t>(std::lround(color[channel] * 255));
  }
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->picture = std::move(swatch);
  const auto paint = MakeMaterial(Engine::white, 0.3F);
  paint->picture = std::move(sprite);
  return paint;
}

FactoryMaterials MakeMaterials() {
  // One colour for each press. A larger pressCount needs new entries here, because an array with
  // too few initialisers still compiles and fills the rest with default values.
  constexpr std::array<Color, FloorPlan::pressCount> pressColors = {
      Colors::coral,         Colors::sky,           Engine::Rgb(0xFF9A3D), Engine::Rgb(0xA687F5),
      Engine::Rgb(0x35CBC4), Engine::Rgb(0xFF86B8), Engine::Rgb(0x6A8CFF), Engine::Rgb(0xE0475B)};
  FactoryMaterials materials{
      .matt = MakeMaterial(Engine::white, 0),
      .glossy = MakeMaterial(Engine::white, 0.3F),
      .ghost = MakeMaterial(Engine::Rgb(0xC4ECFF, 0.66F), 0.3F),
      .puff = MakeMaterial(Engine::white, 0, 0.6F),
      .spark = MakeMaterial(Colors::gold, 0, 0.8F),
      .confetti = {MakeMaterial(Colors::coral, 0, 0.5F), MakeMaterial(Colors::sky, 0, 0.5F),
                   MakeMaterial(Colors::gold, 0, 0.7F)},
      .stampPaint = MakePaint(Colors::gold)};
  // Writes through begin() and adds no elements, so pressPaints must already have room for
  // pressCount paints. Each press gets a material of its own.
  std::ranges::transform(pressColors, materials.pressPaints.begin(), MakePaint);
  return materials;
}

WorldButtonArt LoadButtonArt(AssetLibrary& library) {
  // Names are relative to art/: "factory/band" becomes art/factory/band.svg, while "coin" and
  // "video" lie one folder higher.
  const auto load = [&library](std::string_view name) {
    return library.LoadSprite(fmt::format("art/{}.svg", name));
  };
  return {.upgradePlate = load("factory/button_upgrade"),
          .unlockPlate = load("factory/button_unlock"),
          .unaffordablePlate = load("factory/button_unaffordable"),
          .videoPlate = load("factory/button_video"),
          .band = load("factory/band"),
          .press = load("factory/press"),
          .arm = load("factory/arm"),
          .levelUp = load("factory/level_up"),
          .faster = load("factory/faster"),
          .video = load("video"),
          .coin = load("coin")};
}

FactoryParts LoadParts(AssetLibrary& library) {
  FactoryParts parts{.banknotes = LoadTable<Papermint::MoneyUpgradeDatas>(library, "banknotes"),
                     .bandPrices = LoadTable<Papermint::BandsManagerUpgradeData>(library, "bands"),
                     .meshes = MakeMeshes(),
                     .materials = MakeMaterials(),
                     .buttons = LoadButtonArt(library)};
  // Checked on loading, before a machine is built from the prices.
  parts.bandPrices->CheckBandCount(FloorPlan::bandCount);
  for (int i = 0; i < FloorPlan::pressCount; ++i) {
    auto& press = parts.presses.at(i);
    // Reads press_0 to press_7; the number in the name is also the index in `presses`.
    press = LoadTable<Papermint::Machines::PressMachineData>(library, fmt::format("press_{}", i));
    press->CheckBandCount(FloorPlan::bandCount);
  }
  MakePooledTemplates(parts);
  return parts;
}

}  // namespace

FactoryAssets FactoryAssets::Load() {
  AssetLibrary& library = Engine::Application::Current().Assets();
  const auto menuTable = [&library](std::string_view name) {
    return LoadTable<Papermint::MenuUpgrades::MenuUpgradeButtonData>(library, name);
  };
  // startingSheetValue stays 0 for now, because it comes out of a table that this expression
  // loads. bandCapacity is 4 + 8 * 5 + 1 = 45 sheets.
  FactoryAssets assets{.commonData = LoadTable<Papermint::CommonData>(library, "common"),
                       .offlineEarning = menuTable("offline_earning"),
                       .qualityPaper = menuTable("quality_paper"),
                       .sustainableMachines = menuTable("sustainable_machines"),
                       .armTweak = menuTable("arm_tweak"),
                       .betterMachineOil = menuTable("better_machine_oil"),
                       .bandCapacity = FloorPlan::bandCapacity,
                       .parts = std::make_shared<Parts>(LoadParts(library))};
  // The first entry is the value a new game starts with, so the list must hold at least one.
  assets.startingSheetValue = assets.qualityPaper->EarnUpgradeValues.front();
  return assets;
}

}  // namespace Korvalo::Content
