/*
 * Opens the settings pop-up through the pop-up system, which is looked up at each call.
 */
#include "framework/ui/settings/settings_panel.h"

#include "framework/ui/pop_ups/pop_up_system.h"
#include "framework/ui/settings/settings_pop_up.h"

namespace Korvalo::Settings {

void SettingsPanel::_OpenSettingsPopUp() {
  SystemRef<Systems::PopUps::PopUpSystem>()->Show<SettingsPopUp>();
}

}  // namespace Korvalo::Settings
