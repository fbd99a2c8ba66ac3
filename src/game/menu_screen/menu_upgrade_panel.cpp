/*
 * Keeps the badge in step with what the player can afford and opens the menu pop-up on request.
 */
#include "game/menu_screen/menu_upgrade_panel.h"

#include "framework/ui/pop_ups/pop_up_system.h"
#include "framework/ui/windows/window_extentions.h"

namespace Korvalo::Papermint::MenuUpgrades {

// Asked every frame, as money and steps both change the answer.
void MenuUpgradePanel::OnFrame() { notificationImage->SetActive(menuUpgradeSystem->Check()); }

void MenuUpgradePanel::_MenuUpgradePopUp() {
  SystemRef<Korvalo::Systems::PopUps::PopUpSystem> popUps;
  IWindowExtentions::Show(popUps->ForceGet<MenuUpgradePopUp>());
}

}  // namespace Korvalo::Papermint::MenuUpgrades
