/*
 * Fills the game scene in a fixed order: the factory, the click sounds of its world buttons, the
 * unlock fanfare and the HUD.
 */
#include "content/factory/fanfare.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "framework/ui/sound/sound_system.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Content {
namespace {

void MakeWorldButtonsClick(Engine::SceneObject& root) {
  using Papermint::Upgradables::WorldUIButton;
  using namespace Systems::Audio;
  // Inactive buttons are included, so that one which is shown only later clicks too.
  for (WorldUIButton* button :
       root.GetAllInChildren<WorldUIButton>(Engine::Search::IncludeInactive)) {
    button->clicked.Add(
        *button, [] { SystemRef<SoundSystem>()->PlayUI(nullptr, {}, SoundType::ButtonClick); });
  }
}

}  // namespace

void BuildGameScene(Engine::SceneObject& root, const GameAssets& assets) {
  BuildFactory(root, assets.factory);
  // After BuildFactory, since the search finds only buttons that already exist; a WorldUIButton
  // added later would get no click sound here.
  MakeWorldButtonsClick(root);
  AddUnlockFanfare(root, *assets.factory.parts, assets.kit.sounds.unlock);
  Screens::AddHud(root, assets.kit, assets.gold);
}

}  // namespace Korvalo::Content
