#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "framework/core/systems/base_system.h"
#include "framework/flow/scenes/loading_apperable.h"
#include "framework/flow/scenes/scene_reference.h"

namespace Korvalo::Systems::Scenes {

class ISceneSystem {
 public:
  virtual std::span<const SceneReference> GameScenes() const = 0;
  /// Unloads what this system has loaded from position `sceneOrderIndex` of its load order on, then
  /// adds the scene and makes it the active one. Returns at once. The callback comes when no load
  /// is under way any more, and never for a scene that is not in the build list.
  virtual void LoadScene(std::string sceneName, int sceneOrderIndex,
                         Windows::LoadingType loadingType,
                         std::function<void()> onSceneLoaded = {}) = 0;
  virtual bool IsSceneOpen(std::string_view sceneNameOrPath) const = 0;
  virtual bool IsSceneValid(std::string_view sceneNameOrPath) const = 0;

 protected:
  ~ISceneSystem() = default;
};

/// Adds scenes to the running game, reports every load and unload as an event, and starts the
/// run's first level load at the end of its first frame.
class SceneSystem final : public BaseSystem<SceneSystem>,
                          public ISceneSystem,
                          public Windows::ILoadingApperable {
 public:
  int ExecutionOrder() const override { return 999; }
  void Initialize() override;
  void DeInitialize() override;

  std::span<const SceneReference> GameScenes() const override { return gameScenes; }
  void LoadScene(std::string sceneName, int sceneOrderIndex, Windows::LoadingType loadingType,
                 std::function<void()> onSceneLoaded = {}) override;
  bool IsSceneOpen(std::string_view sceneNameOrPath) const override;
  bool IsSceneValid(std::string_view sceneNameOrPath) const override;

  /// The scene of every level. Throws std::invalid_argument when none is listed.
  const SceneReference& FirstGameScene() const;
  /// Loads that scene behind the loading window, without a level.
  void LoadGameScene();

  /// Loaded once, at start-up.
  std::vector<SceneReference> permanentScenes;
  SceneReference mainScene;
  SceneReference initialScene;
  SceneReference gameArtScene;
  /// At least one.
  std::vector<SceneReference> gameScenes;

 private:
  static constexpr bool MAKE_LAST_ADDITIVE_SCENE_ACTIVE = true;

  void OnFirstFrame() override;
  static Engine::Routine LateInitialize();

  Engine::Routine LoadAdditiveSceneAsync(std::string sceneName, int sceneOrderIndex,
                                         std::function<void()> onSceneLoaded);
  Engine::Routine LoadAdditiveSceneAsyncWithLoading(std::string sceneName, int sceneOrderIndex,
                                                    Windows::LoadingType loadingType,
                                                    std::function<void()> onSceneLoaded);
  Engine::Routine UnloadFrom(int sceneOrderIndex);
  Engine::Routine AddScene(std::string sceneName);

  void OnAnySceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
  void OnAnySceneUnLoaded(Engine::Scene& scene);
  bool IsGameScene(const Engine::Scene& scene) const;

  int loadingOperations = 0;              // Under way.
  std::vector<std::string> activeScenes;  // In load order, without the permanent ones.
};

}  // namespace Korvalo::Systems::Scenes
