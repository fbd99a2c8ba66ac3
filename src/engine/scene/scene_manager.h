#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/routines/task.h"
#include "engine/scene/scene.h"

namespace Korvalo::Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// The scenes that can be loaded and those that are.
class SceneManager {
 public:
  SceneManager(LifeCycle& lifeCycle, Scheduler& tasks);
  ~SceneManager();

  void AddToBuildList(SceneDefinition definition);
  const SceneDefinition* FindInBuildList(std::string_view nameOrPath) const;

  /// Builds the scene and wakes it. What the builder throws reaches the caller, and then nothing
  /// has changed. The first scene to load becomes the active one.
  Scene& Load(SceneDefinition definition, LoadSceneMode mode = LoadSceneMode::Additive);
  /// Throws std::invalid_argument for a scene that is not in the build list.
  Scene& Load(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Additive);
  void Unload(Scene& scene);

  /// These two do their work in the next frame.
  Task<Handle<Scene>> LoadAsync(std::string nameOrPath,
                                LoadSceneMode mode = LoadSceneMode::Additive);
  Task<> UnloadAsync(Handle<Scene> scene);

  /// In load order.
  std::span<const std::unique_ptr<Scene>> LoadedScenes() const { return loaded; }
  Scene* FindLoaded(std::string_view nameOrPath) const;
  /// Where new top-level objects go; the persistent scene while none is loaded.
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { active = scene; }
  /// Holds the objects that survive every scene change.
  Scene& PersistentScene() { return persistent; }

  /// An active object at the top level of the active scene.
  SceneObject& CreateObject(std::string name);

  /// These three look at active objects only, in hierarchy order.
  SceneObject* FindWithTag(std::string_view tag);
  template <class T>
  T* Find() {
    for (SceneObject* root : ActiveRoots()) {
      if (T* found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (SceneObject* root : ActiveRoots()) {
      const std::vector<T*> found = root->GetAllInChildren<T>();
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }

  /// Ends the run: destroys every object, without notices.
  void DestroyEverything();

  /// After the scene has woken.
  CallbackList<Scene&, LoadSceneMode> sceneLoaded;
  /// After the scene's objects have been destroyed.
  CallbackList<Scene&> sceneUnloaded;

 private:
  std::vector<SceneObject*> ActiveRoots();
  Coroutine<Handle<Scene>> LoadNextFrame(std::string nameOrPath, LoadSceneMode mode);
  Routine UnloadNextFrame(Handle<Scene> scene);

  LifeCycle& lifeCycle;
  Scheduler& tasks;
  std::vector<SceneDefinition> buildList;
  Scene persistent;
  std::vector<std::unique_ptr<Scene>> loaded;
  Handle<Scene> active;
};

}  // namespace Korvalo::Engine
