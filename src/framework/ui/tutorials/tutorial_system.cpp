#include "framework/ui/tutorials/tutorial_system.h"

#include "engine/application/application.h"

namespace Korvalo::Systems::Tutorials {

Engine::SceneObject* TutorialSystem::Spawn(const Engine::TemplateRef& from) {
  if (!from) {
    Engine::Log::Error(
        "Hand tutorial prefab can not be found on handTutorialPrefabs List. Please add prefab to "
        "list on TutorialService!");
    return nullptr;
  }
  const Engine::RectTransform* safeArea = windowSystem->SafeAreaOfMainCanvas();
  // As the newest child it is drawn over the rest.
  return safeArea ? &App().GetPools().Spawn(from, safeArea->Owner(), false) : nullptr;
}

}  // namespace Korvalo::Systems::Tutorials
