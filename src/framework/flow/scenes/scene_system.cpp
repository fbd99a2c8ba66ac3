/*
 * Adds and unloads scenes in routines that spread the work over several frames. LoadScene takes a
 * route with or without the loading window, and both lead to LoadAdditiveSceneAsync, which checks
 * the build list, unloads through UnloadFrom and then adds through AddScene. The routines share
 * activeScenes, the list that sceneOrderIndex counts in, and loadingOperations, which holds back
 * the callbacks. The events come from the scene manager's own notices, not from these routines, so
 * the permanent scenes are covered too.
 */
#include "framework/flow/scenes/scene_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/application/application.h"
#include "engine/core/scope_exit.h"
#include "framework/flow/levels/level_system.h"
#include "framework/flow/scenes/scene_events.h"
#include "framework/ui/windows/loading_window.h"

namespace Korvalo::Systems::Scenes {

using Windows::LoadingType;

void SceneSystem::Initialize() {
  App().Scenes().sceneLoaded.Add<&SceneSystem::OnAnySceneLoaded>(*this);
  App().Scenes().sceneUnloaded.Add<&SceneSystem::OnAnySceneUnLoaded>(*this);
  FirstGameScene();  // An empty list is reported now, not behind the loading window.
}

void SceneSystem::DeInitialize() {
  App().Scenes().sceneLoaded.Remove<&SceneSystem::OnAnySceneLoaded>(*this);
  App().Scenes().sceneUnloaded.Remove<&SceneSystem::OnAnySceneUnLoaded>(*this);
}

void SceneSystem::LoadScene(std::string sceneName, int sceneOrderIndex, LoadingType loadingType,
                            std::function<void()> onSceneLoaded) {
  // Without a fade there is no window to fetch, and the load does not first wait for the end of
  // the frame.
  if (loadingType == LoadingType::None) {
    StartRoutine(
        LoadAdditiveSceneAsync(std::move(sceneName), sceneOrderIndex, std::move(onSceneLoaded)));
  } else {
    StartRoutine(LoadAdditiveSceneAsyncWithLoading(std::move(sceneName), sceneOrderIndex,
                                                   loadingType, std::move(onSceneLoaded)));
  }
}

bool SceneSystem::IsSceneOpen(std::string_view sceneNameOrPath) const {
  return App().Scenes().FindLoaded(sceneNameOrPath) != nullptr;
}

bool SceneSystem::IsSceneValid(std::string_view sceneNameOrPath) const {
  return App().Scenes().FindInBuildList(sceneNameOrPath) != nullptr;
}

const SceneReference& SceneSystem::FirstGameScene() const {
  if (gameScenes.empty()) throw std::invalid_argument("The scene system lists no game scene.");
  return gameScenes.front();
}

// Position 0 is the start of activeScenes, so scenes added earlier make way for this one. The
// permanent scenes are not entered there and stay.
void SceneSystem::LoadGameScene() { LoadScene(FirstGameScene(), 0, LoadingType::InAndOut); }

void SceneSystem::OnFirstFrame() {
  for (const std::string& path : permanentScenes) {
    // Loaded directly, not through AddScene, which would enter the path in activeScenes and so
    // expose it to UnloadFrom.
    if (!IsSceneOpen(path) && IsSceneValid(path)) App().Scenes().Load(path);
  }
  StartRoutine(LateInitialize());
}

Engine::Routine SceneSystem::LateInitialize() {
  co_await Engine::EndOfFrame();
  Korva::GetSystem<Levels::LevelSystem>()->ConfigureAndLoadLevel();
}

Engine::Routine SceneSystem::LoadAdditiveSceneAsync(std::string sceneName, int sceneOrderIndex,
                                                    std::function<void()> onSceneLoaded) {
  if (!IsSceneValid(sceneName)) {
    Engine::Log::Warning("{} is not a valid scene!", sceneName);
    co_return;
  }
  co_await UnloadFrom(sceneOrderIndex);
  Engine::Routine adding = AddScene(std::move(sceneName));
  co_await adding;
  while (loadingOperations > 0) co_await Engine::NextFrame();
  // Reached once the shared counter is 0. While two scenes are being added it falls from 2 to 1
  // when the first is done, so the first callback waits for the second scene as well.
  if (onSceneLoaded) onSceneLoaded();
}

Engine::Routine SceneSystem::LoadAdditiveSceneAsyncWithLoading(
    std::string sceneName, int sceneOrderIndex, LoadingType loadingType,
    std::function<void()> onSceneLoaded) {
  co_await Engine::EndOfFrame();
  const Engine::Handle<Windows::LoadingWindow> loadingWindow = FetchLoadingWindow();
  std::array steps{
      AppearLoadingWindow(loadingWindow, loadingType),
      LoadAdditiveSceneAsync(std::move(sceneName), sceneOrderIndex, std::move(onSceneLoaded)),
      DisappearLoadingWindow(loadingWindow, loadingType)};
  // Awaited in turn, so the fade-in is over before scenes are swapped, and the fade-out follows
  // the callback. An invalid scene name only ends the middle step early, and the window still goes
  // away.
  for (Engine::Routine& step : steps) co_await step;
}

Engine::Routine SceneSystem::UnloadFrom(int sceneOrderIndex) {
  // A position past the end is a plain add: with two scenes listed, 2 or more unloads neither.
  if (sceneOrderIndex < 0 || sceneOrderIndex >= std::ssize(activeScenes)) co_return;
  if (!IsSceneOpen(activeScenes[sceneOrderIndex])) co_return;

  // A copy, because other loads may change the list during the waits.
  const std::vector leaving(activeScenes.rbegin(), activeScenes.rend() - sceneOrderIndex);
  // Newest first: with A, B, C listed and position 1, this visits C, then B, and A stays.
  for (const std::string& name : leaving) {
    const Engine::Task<> unload = App().Scenes().UnloadAsync(App().Scenes().FindLoaded(name));
    // Searched by name because positions may have shifted during an earlier wait. The entry goes
    // before the wait below, so that a load starting meanwhile does not find it listed.
    const auto listed = std::ranges::find(activeScenes, name);
    if (listed != activeScenes.end()) activeScenes.erase(listed);
    co_await unload.Await();
  }
}

Engine::Routine SceneSystem::AddScene(std::string sceneName) {
  ++loadingOperations;
  // Lowers the count on every way out, also when the load throws. A count stuck above 0 would hold
  // back all later callbacks.
  const Engine::ScopeExit finish([this] { --loadingOperations; });
  const auto load = App().Scenes().LoadAsync(sceneName);
  const Engine::Handle<Engine::Scene> scene = co_await load.Await();
  // Listed only when its load has finished, so with overlapping loads the order is that of
  // completion, not of the LoadScene calls.
  activeScenes.push_back(std::move(sceneName));
  if (MAKE_LAST_ADDITIVE_SCENE_ACTIVE && scene) App().Scenes().SetActiveScene(*scene);
}

void SceneSystem::OnAnySceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode /*mode*/) {
  if (IsGameScene(scene)) EventManager::Send(Events::GameSceneLoadedEvent::Create(scene));
  EventManager::Send(Events::SceneLoadedEvent::Create(scene));
}

void SceneSystem::OnAnySceneUnLoaded(Engine::Scene& scene) {
  if (IsGameScene(scene)) EventManager::Send(Events::GameSceneUnloadedEvent::Create(scene));
  EventManager::Send(Events::SceneUnloadedEvent::Create(scene));
}

// Compares whole paths, so an entry in gameScenes that holds a bare scene name would not match.
bool SceneSystem::IsGameScene(const Engine::Scene& scene) const {
  return std::ranges::find(gameScenes, scene.Path(), &SceneReference::scenePath) !=
         gameScenes.end();
}

}  // namespace Korvalo::Systems::Scenes
