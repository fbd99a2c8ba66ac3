/*
 * Builds pop-ups from templates under the main canvas's safe area and closes all live ones
 * together. Without a template or a safe area nothing is made and the caller gets null.
 */
#include "framework/ui/pop_ups/pop_up_system.h"

namespace Korvalo::Systems::PopUps {

void PopUpSystem::HideAll(Windows::OptionalSeconds delay, Windows::OptionalSeconds duration) {
  for (IPopUp* popUp : windowSystem->GetAll<IPopUp>()) popUp->Disappear(delay, duration, false);
}

IPopUp* PopUpSystem::Instantiate(const Engine::TemplateRef& from) {
  if (!from) {
    Windows::LogMissingTemplate();
    return nullptr;
  }
  Engine::RectTransform* safeArea = windowSystem->SafeAreaOfMainCanvas();
  return safeArea ? from->Instantiate(safeArea->Owner()).Get<IPopUp>() : nullptr;
}

}  // namespace Korvalo::Systems::PopUps
