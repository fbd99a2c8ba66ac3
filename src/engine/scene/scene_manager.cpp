/*
 * Loads and unloads scenes and searches the active ones. Load builds a scene under its inactive
 * root, unloads the others in Single mode, lists the new scene, and then wakes it and notifies
 * listeners. Unload takes a scene off the list, hands its memory to the life cycle and destroys
 * its objects. The async versions wait one frame inside a Task and then call the same two methods.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"

namespace Korvalo::Engine {

SceneManager::SceneManager(LifeCycle& lifeCycle, Scheduler& tasks)
    : lifeCycle(lifeCycle), tasks(tasks), persistent(lifeCycle, {"Persistent"}) {
  persistent.Root().SetActive(true);
}

SceneManager::~SceneManager() = default;

void SceneManager::AddToBuildList(SceneDefinition definition) {
  buildList.push_back(std::move(definition));
}

const SceneDefinition* SceneManager::FindInBuildList(std::string_view nameOrPath) const {
  const auto found = std::ranges::find_if(
      buildList, [&](const SceneDefinition& each) { return each.IsCalled(nameOrPath); });
  // Points into `buildList`, so it is valid until the next AddToBuildList.
  return found == buildList.end() ? nullptr : &*found;
}

Scene& SceneManager::Load(SceneDefinition definition, LoadSceneMode mode) {
  auto built = std::make_unique<Scene>(lifeCycle, std::move(definition));
  Scene& scene = *built;
  // Runs before any list is touched: if the builder throws, `built` is dropped and the loaded
  // scenes stay.
  if (scene.definition.build) scene.definition.build(scene.Root());

  while (mode == LoadSceneMode::Single && !loaded.empty()) Unload(*loaded.back());
  // Listed before it wakes, so that its hooks can find it. After a Single load it is alone in the
  // list and therefore what ActiveScene returns.
  loaded.push_back(std::move(built));
  scene.Root().SetActive(true);
  LogExceptions([&] { sceneLoaded.Invoke(scene, mode); });
  return scene;
}

Scene& SceneManager::Load(std::string_view nameOrPath, LoadSceneMode mode) {
  const SceneDefinition* definition = FindInBuildList(nameOrPath);
  if (!definition) throw std::invalid_argument(fmt::format("There is no scene '{}'.", nameOrPath));
  // Passes a copy, so hooks that add to the build list cannot invalidate the definition in use.
  return Load(*definition, mode);
}

void SceneManager::Unload(Scene& scene) {
  const auto found = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
  // Covers a second call for the same scene and the persistent scene, which is never in this list.
  if (found == loaded.end()) return;
  // It leaves the list first, so that what its hooks create lands in a scene that stays.
  lifeCycle.Bury(std::unique_ptr<Object>(std::move(*found)));
  loaded.erase(found);
  // The handle would still lead here until MarkDestroyed, and objects created by the hooks below
  // would join the dying scene.
  if (active == &scene) active = nullptr;

  scene.Root().DestroyNow();
  LogExceptions([&] { sceneUnloaded.Invoke(scene); });
  // Comes after the notice, so that listeners can still use handles to the scene. The memory lasts
  // until EndFrame.
  scene.MarkDestroyed();
}

Task<Handle<Scene>> SceneManager::LoadAsync(std::string nameOrPath, LoadSceneMode mode) {
  // Task runs the coroutine up to its NextFrame wait, so nothing is loaded inside this call.
  return {tasks, LoadNextFrame(std::move(nameOrPath), mode)};
}

Task<> SceneManager::UnloadAsync(Handle<Scene> scene) {
  return {tasks, UnloadNextFrame(std::move(scene))};
}

Scene* SceneManager::FindLoaded(std::string_view nameOrPath) const {
  const auto found =
      std::ranges::find_if(loaded, [&](const auto& each) { return each->IsCalled(nameOrPath); });
  return found == loaded.end() ? nullptr : found->get();
}

Scene& SceneManager::ActiveScene() {
  if (active) return *active;
  // Without an active scene the oldest loaded one serves.
  return loaded.empty() ? persistent : *loaded.front();
}

SceneObject& SceneManager::CreateObject(std::string name) {
  return ActiveScene().Root().AddChild(std::move(name));
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) {
  const auto hasTag = [tag](const SceneObject& each) { return each.tag == tag; };
  for (SceneObject* root : ActiveRoots()) {
    if (SceneObject* found = root->FindIf(hasTag, Search::ActiveOnly)) return found;
  }
  return nullptr;
}

void SceneManager::DestroyEverything() {
  // Newest first, and all disabled before any is destroyed: later scenes lean on earlier ones.
  std::vector<SceneObject*> roots = ActiveRoots();
  // With A and then B loaded, the order becomes persistent, B, A.
  std::ranges::reverse(roots);
  for (SceneObject* root : roots) root->SetActive(false);
  for (SceneObject* root : roots) root->DestroyNow();
  lifeCycle.EndFrame();
}

std::vector<SceneObject*> SceneManager::ActiveRoots() {
  std::vector<SceneObject*> roots;
  for (const auto& scene : loaded) roots.push_back(&scene->Root());
  roots.push_back(&persistent.Root());
  // FindIf tests the object it starts on whether or not it is active, so inactive roots are left
  // out here.
  std::erase_if(roots, [](const SceneObject* root) { return !root->IsActiveSelf(); });
  return roots;
}

Coroutine<Handle<Scene>> SceneManager::LoadNextFrame(std::string nameOrPath, LoadSceneMode mode) {
  co_await NextFrame();
  // An exception from Load leaves through the coroutine and is kept as the Task's failure.
  co_return Handle<Scene>(Load(nameOrPath, mode));
}

Routine SceneManager::UnloadNextFrame(Handle<Scene> scene) {
  co_await NextFrame();
  // The scene may have been unloaded during the wait.
  if (scene) Unload(*scene);
}

}  // namespace Korvalo::Engine
