#pragma once

#include "framework/ui/pop_ups/base_pop_up.h"
#include "game/menu_upgrades/menu_upgrade_system.h"

namespace Korvalo::Papermint::MenuUpgrades {

/// Its rows are part of its template.
class MenuUpgradePopUp final : public Korvalo::Systems::PopUps::BasePopUp {};

/// The way into the menu, with a badge that shows while a step is affordable.
class MenuUpgradePanel final : public Engine::Component {
 public:
  Engine::Handle<Engine::SceneObject> notificationImage;

  void _MenuUpgradePopUp();

 private:
  void OnFrame() override;

  SystemRef<MenuUpgradeSystem> menuUpgradeSystem;
};

}  // namespace Korvalo::Papermint::MenuUpgrades
