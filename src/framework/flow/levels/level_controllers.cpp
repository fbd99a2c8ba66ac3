/*
 * Takes the game from one level to the next in two routines. LoadLevelRoutine covers the screen,
 * lets the previous controller remove its content, frees memory, announces the unload and asks for
 * the game scene. The scene's callback starts OnSceneLoadedRoutine, which places the new content,
 * announces the level and only then uncovers the screen. Subclasses supply the scene and override
 * the two asset hooks, which otherwise just wait a frame.
 */
#include "framework/flow/levels/level_controllers.h"

#include <stdexcept>

#include "engine/application/application.h"
#include "engine/core/type_name.h"
#include "framework/core/app/app_system.h"
#include "framework/flow/levels/level_spawn_manager.h"
#include "framework/flow/levels/level_system.h"
#include "framework/flow/pools/game_play_pool_system.h"
#include "framework/flow/scenes/scene_system.h"
#include "framework/ui/windows/loading_window.h"

namespace Korvalo::Systems::Levels::LevelController {

using Windows::LoadingType;

template <std::derived_from<Data::BaseLevel> T>
void BaseLevelController<T>::LoadLevel(Engine::AssetRef<const ILevel> level,
                                       Engine::Handle<ILevelController> previousLevelController) {
  // The cast yields null for a level of another class. The throw comes before currentLevel is
  // replaced, so a refused level leaves the controller as it was.
  auto ownKind = std::dynamic_pointer_cast<const T>(level);
  if (!ownKind) {
    throw std::invalid_argument(fmt::format("{} loads only levels of class {}.",
                                            Engine::FullName(typeid(*this)),
                                            Engine::FullName<T>()));
  }
  currentLevel = std::move(ownKind);
  // The exchange reads the flag and clears it in one step: the first load gets true and
  // LoadingType::None, later ones false and InOnly. FirstOpen is nested in the template, so
  // LevelData and BonusLevelData each have their own flag.
  const bool isFirst = std::exchange(Engine::PerRun<FirstOpen>().sessionFirstOpen, false);
  StartRoutine(LoadLevelRoutine(USE_FIRSTOPEN && isFirst ? LoadingType::None : LoadingType::InOnly,
                                std::move(previousLevelController)));
}

template <std::derived_from<Data::BaseLevel> T>
Engine::Routine BaseLevelController<T>::LoadLevelAssetsAndConfiguration() {
  co_await Engine::NextFrame();
}

template <std::derived_from<Data::BaseLevel> T>
Engine::Routine BaseLevelController<T>::UnLoadLevelAssetsAndConfiguration() {
  co_await Engine::NextFrame();
}

template <std::derived_from<Data::BaseLevel> T>
Engine::Routine BaseLevelController<T>::LoadLevelRoutine(
    LoadingType loadingType, Engine::Handle<ILevelController> previousLevelController) {
  Engine::Routine covering = AppearLoadingWindow(FetchLoadingWindow(), loadingType);
  co_await covering;
  // There is none on the first load. It may also be this same controller, whose CurrentLevel is by
  // now the new level, so an unload hook must not use it to find the old content.
  if (previousLevelController) {
    co_await previousLevelController->UnLoadLevelAssetsAndConfiguration();
  }
  co_await Korva::GetSystem<Systems::App::AppSystem>()->CleanMemory();
  Korva::GetSystem<LevelSystem>()->LevelUnLoaded();
  // The screen is already covered, so the scene system is given LoadingType::None. The callback
  // captures this and is therefore tied to the controller's life.
  Korva::GetSystem<Scenes::SceneSystem>()->LoadScene(
      GetSceneReference(), 0, LoadingType::None,
      Engine::WhileAlive(*this, [this] { OnSceneLevelLoaded(); }));
}

template <std::derived_from<Data::BaseLevel> T>
Engine::Routine BaseLevelController<T>::OnSceneLoadedRoutine() {
  co_await LoadLevelAssetsAndConfiguration();
  // Announced after the content is in place, because GameStateSystem answers this event by moving
  // to the ready state.
  Korva::GetSystem<LevelSystem>()->LevelLoaded(*currentLevel, nullptr);
  StartRoutine(DisappearLoadingWindow(FetchLoadingWindow(), LoadingType::OutOnly));
}

// The template's bodies are in this file alone, so a further level class needs a line here and its
// extern twin in the header.
template class BaseLevelController<Data::LevelData>;
template class BaseLevelController<Data::BonusLevelData>;

Engine::Routine DefaultLevelController::LoadLevelAssetsAndConfiguration() {
  for (const auto& spawner : GetSpawnControllers()) {
    if (spawner) spawner->Spawn(CurrentLevel());
  }
  co_await Engine::NextFrame();
}

Engine::Routine DefaultLevelController::UnLoadLevelAssetsAndConfiguration() {
  for (const auto& spawner : GetSpawnControllers()) {
    if (spawner) spawner->Despawn();
  }
  Korva::GetSystem<InGamePoolSystem::GamePlayPoolSystem>()->DespawnAll();
  co_await Engine::NextFrame();
}

Scenes::SceneReference DefaultLevelController::GetSceneReference() const {
  return Korva::GetSystem<Scenes::SceneSystem>()->FirstGameScene();
}

const DefaultLevelController::SpawnControllers& DefaultLevelController::GetSpawnControllers() {
  // The optional tells "not searched yet" from "searched and found none"; an empty result is kept
  // too.
  if (!_spawnControllers) {
    const auto found = App().Scenes().FindAll<Managers::LevelDataSpawnController>();
    _spawnControllers.emplace(found.begin(), found.end());
  }
  return *_spawnControllers;
}

// Bonus levels spawn nothing here: both asset hooks are the inherited ones that wait a frame.
Scenes::SceneReference BonusLevelController::GetSceneReference() const {
  return Korva::GetSystem<Scenes::SceneSystem>()->FirstGameScene();
}

}  // namespace Korvalo::Systems::Levels::LevelController
