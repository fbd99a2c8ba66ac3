/*
 * Prepares the templates for sheets and palettes and sets up the pools that hold them.
 * MakePooledTemplates must run before AddPalettes, which copies the templates from the parts into
 * the pool controllers. Meshes, materials and banknotes must be in the parts earlier still,
 * because the templates take them over when they are made.
 */
#include <bit>

#include "content/factory/machines.h"
#include "content/factory/models/models.h"
#include "content/factory/placing.h"
#include "content/palette.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/template.h"
#include "engine/stage/world_text.h"
#include "game/money_papers/money_paper.h"
#include "game/palettes/palettes_manager.h"
#include "game/tables/money_upgrade_datas.h"

namespace Korvalo::Content {
namespace {

using namespace FloorPlan;
using namespace Papermint::MoneyPapers;
using namespace Papermint::Palettes;
using Engine::SceneObject;
using Engine::Vec3;

static_assert(sheetSize.y < Palette::stackHeight, "A sheet's text must lie below the next sheet");

Engine::WorldText& AddAmount(SceneObject& sheet) {
  SceneObject& object = AddAt(sheet, "Amount", {0, sheetSize.y + 0.002F, 0});
  object.GetTransform().SetLocalRotation(FacingPlayer(90));
  // Drawn out in depth, to make up for the slant at which the player sees it.
  object.GetTransform().SetLocalScale({1, 1.35F, 1});
  auto& text = object.Add<Engine::WorldText>();
  text.style = {.size = 0.32F, .color = Colors::ink};
  // The text runs along the sheet's Z, hence its width comes from there, less a margin of 0.04 at
  // either end.
  text.size = {sheetSize.z - 0.08F, 0.42F};
  return text;
}

Engine::TemplateRef SheetTemplate(const FactoryParts& parts) {
  // They reach up to the next sheet, so that no one sees into a stack.
  const Engine::MeshRef edges = Models::SheetEdges(Palette::stackHeight).ToMesh();
  // Captures its own references instead of the parts, and one edge mesh serves all sheets of the
  // template.
  const auto build = [mesh = parts.meshes.sheet, edges,
                      banknotes = parts.banknotes](MoneyPaper& sheet) {
    SceneObject& object = sheet.Owner();
    // Turns the mask into a layer's number: a mask of 8 gives 3. The mask must have exactly one
    // bit set, as only the lowest counts.
    object.layer = std::countr_zero(KorvaConstants::MONEYPAPER_LAYERMASK);
    // A little more than its slot, so that no stamp ever falls between two sheets.
    object.Add<Engine::BoxCollider>(Vec3(sheetSize.x, 0.1F, slotLength + 0.02F));
    // A new sheet wears the first banknote's material, so the list must not be empty.
    Show(object, mesh, banknotes->UpgradeDatas().front().material, Shadow::None);
    sheet.moneyUpgradeDatas = banknotes;
    sheet.text = AddAmount(object);
    sheet.edgeMesh = edges;
  };
  return Engine::Template::Of<MoneyPaper>("Sheet", build);
}

Engine::TemplateRef PaletteTemplate(const FactoryParts& parts) {
  const auto build = [mesh = parts.meshes.palette, matt = parts.materials.matt](Palette& palette) {
    // Centres the row of stacks on the palette: three columns would start one stackWidth before
    // the middle.
    constexpr float firstStackZ = -(Palette::columnCount - 1) * Palette::stackWidth / 2;
    Show(palette.Owner(), mesh, matt);
    palette.moneyParent =
        AddAt(palette.Owner(), "Stacks", {0, paletteSize.y, firstStackZ}).GetTransform();
  };
  return Engine::Template::Of<Palette>("Palette", build);
}

}  // namespace

void MakePooledTemplates(FactoryParts& parts) {
  parts.sheetTemplate = SheetTemplate(parts);
  parts.paletteTemplate = PaletteTemplate(parts);
}

void AddPalettes(SceneObject& hall, const FactoryParts& parts) {
  SceneObject& pools = hall.AddChild("Pools");
  pools.Add<MoneyPaperPoolController>().moneyPaperTemplate = parts.sheetTemplate;
  pools.Add<PalettePoolController>().paletteTemplate = parts.paletteTemplate;

  SceneObject& palettes = AddAt(hall, "Palettes", paletteBay);
  palettes.Add<PalettesManager>().palettesParent = palettes.GetTransform();
}

}  // namespace Korvalo::Content
