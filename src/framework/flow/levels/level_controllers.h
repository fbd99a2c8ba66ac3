#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/flow/levels/level_data.h"
#include "framework/flow/scenes/loading_apperable.h"
#include "framework/flow/scenes/scene_reference.h"

namespace Korvalo::Systems::Levels {

namespace Managers {
class LevelDataSpawnController;
}

class ILevelController {
 public:
  /// Returns at once. Nothing guards against a load that is already under way.
  virtual void LoadLevel(Engine::AssetRef<const ILevel> level,
                         Engine::Handle<ILevelController> previousLevelController) = 0;
  virtual Engine::Routine LoadLevelAssetsAndConfiguration() = 0;
  virtual Engine::Routine UnLoadLevelAssetsAndConfiguration() = 0;

 protected:
  ~ILevelController() = default;
};

namespace LevelController {

/// Carries out the load of a level of class T: covers the screen, takes the previous level away,
/// has the game scene loaded anew, puts the content in place, announces it and uncovers the screen.
template <std::derived_from<Data::BaseLevel> T>
class BaseLevelController : public Engine::Component,
                            public ILevelController,
                            public Windows::ILoadingApperable {
 public:
  /// Throws std::invalid_argument for a level that is not a T.
  void LoadLevel(Engine::AssetRef<const ILevel> level,
                 Engine::Handle<ILevelController> previousLevelController) final;
  Engine::Routine LoadLevelAssetsAndConfiguration() override;
  Engine::Routine UnLoadLevelAssetsAndConfiguration() override;

  /// The game scene of this controller's levels.
  virtual Scenes::SceneReference GetSceneReference() const { return {}; }

 protected:
  virtual void Initialize() {}

  const T& CurrentLevel() const { return *currentLevel; }

 private:
  static constexpr bool USE_FIRSTOPEN = true;

  /// The run's first load of a T does not fade in.
  struct FirstOpen {
    bool sessionFirstOpen = true;
  };

  void OnWake() final { Initialize(); }

  Engine::Routine LoadLevelRoutine(Windows::LoadingType loadingType,
                                   Engine::Handle<ILevelController> previousLevelController);
  void OnSceneLevelLoaded() { StartRoutine(OnSceneLoadedRoutine()); }
  Engine::Routine OnSceneLoadedRoutine();

  Engine::AssetRef<const T> currentLevel;
};

extern template class BaseLevelController<Data::LevelData>;
extern template class BaseLevelController<Data::BonusLevelData>;

class DefaultLevelController : public BaseLevelController<Data::LevelData> {
 public:
  Engine::Routine LoadLevelAssetsAndConfiguration() override;
  Engine::Routine UnLoadLevelAssetsAndConfiguration() override;
  Scenes::SceneReference GetSceneReference() const override;

 private:
  using SpawnControllers = std::vector<Engine::Handle<Managers::LevelDataSpawnController>>;

  /// Gathered once, so they belong in a scene that level loads leave alone.
  const SpawnControllers& GetSpawnControllers();

  std::optional<SpawnControllers> _spawnControllers;
};

/// The root of a level's content, where it never loads anything itself.
class CustomLevelController final : public DefaultLevelController {};

class BonusLevelController final : public BaseLevelController<Data::BonusLevelData> {
 public:
  Scenes::SceneReference GetSceneReference() const override;
};

}  // namespace LevelController
}  // namespace Korvalo::Systems::Levels
