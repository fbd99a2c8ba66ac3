#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/systems/base_system.h"
#include "framework/flow/levels/level_controllers.h"
#include "framework/flow/levels/level_data.h"
#include "framework/flow/levels/level_events.h"

namespace Korvalo::Systems::GameStates::Events {
struct GameWonEvent;
}

namespace Korvalo::Systems::Levels {

class ILevelSystem {
 public:
  virtual const Data::AllLevels* GetAllLevels() const = 0;
  /// The position in the list of the level to load.
  virtual int CurrentLevelNumber() const = 0;
  virtual void SetCurrentLevelNumber(int number) = 0;
  /// Grows by one with every win, also past the end of the list.
  virtual int HighestLevelNumber() const = 0;
  virtual const ILevel* CurrentLevel() const = 0;
  virtual ILevelController* CurrentLevelController() const = 0;

  /// Sets both numbers. Like the next one, it loads nothing.
  virtual void SetLevelIndex(int levelIndex) = 0;
  /// To -1 when no level has that identifier.
  virtual void SetCurrentLevelNumberViaID(std::string_view levelId) = 0;
  virtual void ConfigureAndLoadLevel() = 0;

  /// For the controllers: these two send the level events.
  virtual void LevelLoaded(const ILevel& level, const Engine::Object* levelRef) = 0;
  virtual void LevelUnLoaded() = 0;

 protected:
  ~ILevelSystem() = default;
};

/// Keeps the level numbers, and hands the current level to the controller whose class it names.
/// The controllers sit on or below this system's object.
class LevelSystem : public BaseSystem<LevelSystem>, public ILevelSystem {
 public:
  static constexpr int LOOP_LEVEL_INDEX = 1;

  int ExecutionOrder() const override { return -10; }
  void SetDefaults() override { SetLevelIndex(LOOP_LEVEL_INDEX); }
  void Initialize() override;
  void DeInitialize() override;

  const Data::AllLevels* GetAllLevels() const override { return allLeves.get(); }
  int CurrentLevelNumber() const override { return currentLevelNumber; }
  void SetCurrentLevelNumber(int number) override { currentLevelNumber = number; }
  int HighestLevelNumber() const override { return highestLevelNumber; }
  const ILevel* CurrentLevel() const override { return currentLevel.get(); }
  ILevelController* CurrentLevelController() const override { return currentLevelController.Get(); }

  void SetLevelIndex(int levelIndex) override;
  void SetCurrentLevelNumberViaID(std::string_view levelId) override;
  void ConfigureAndLoadLevel() override;
  void LevelLoaded(const ILevel& level, const Engine::Object* levelRef) override;
  void LevelUnLoaded() override;

  /// After the last level comes LOOP_LEVEL_INDEX. Loads nothing.
  void IncreaseLevel();

  Engine::AssetRef<const Data::AllLevels> allLeves;

 protected:
  /// Picks the level that ConfigureAndLoadLevel loads.
  virtual void SetLevel();

 private:
  using Controllers = std::vector<Engine::Handle<ILevelController>>;

  void DeclareSavedFields(SavedFields& fields) override;

  void SetLevelContoller();
  void LoadLevel();
  void OnGameWon(const GameStates::Events::GameWonEvent& gameWonEvent);

  int LevelCount() const;
  const Controllers& LevelControllers();

  int currentLevelNumber = LOOP_LEVEL_INDEX;
  int highestLevelNumber = LOOP_LEVEL_INDEX;
  std::optional<Controllers> _levelControllers;  // Gathered once.
  Engine::Handle<ILevelController> currentLevelController;
  Engine::Handle<ILevelController> previousLevelController;
  Engine::AssetRef<const ILevel> currentLevel;
};

}  // namespace Korvalo::Systems::Levels
