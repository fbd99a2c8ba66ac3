#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/core/systems/base_system.h"
#include "framework/flow/game_states/game_states.h"
#include "framework/flow/levels/level_events.h"

namespace Korvalo::Systems::GameStates {

/// Moves the game between its states: to the initial one at start-up, to ready after every level
/// load, and to playing at the first touch.
class GameStateSystem final : public BaseSystem<GameStateSystem> {
 public:
  int ExecutionOrder() const override { return -997; }
  void Initialize() override;
  void DeInitialize() override;
  void PreSave() override { ClearHistoryExceptLastOne(); }

  /// While there is none, the initial state becomes current without being started.
  BaseGameState& CurrentGameState();
  /// Neither stops the old state nor starts the new one.
  void SetCurrentGameState(Engine::AssetRef<BaseGameState> state);

  int GamesStarted() const { return gamesStarted; }
  int GamesWon() const { return gamesWon; }
  int GamesFailed() const { return gamesFailed; }
  bool IsNewUser() const { return isNewUser; }
  void SetIsNewUser(bool value) { isNewUser = value; }
  /// The classes of the states entered since the last save, the current one last.
  const Engine::TextList& GameStateHistory() const { return gameStateHistory; }
  void SetGameStateHistory(Engine::TextList history) { gameStateHistory = std::move(history); }

  bool IsGameInitialState() { return IsIn<GameInitialState>(); }
  bool IsGamePlaying() { return IsIn<GamePlayingState>(); }
  bool IsGamePaused() { return IsIn<GamePausedState>(); }
  bool IsGameWon() { return IsIn<GameWonState>(); }
  bool IsGameFailed() { return IsIn<GameFailedState>(); }

  /// The counters grow even when no move comes of the call.
  void StartGame();
  void PauseGame();
  void ResumeGame();
  void WinGame();
  void FailGame();

  /// Waits for the delay of the state that is left. Only a forced move restarts the current state.
  /// A move to a state that is not listed throws std::invalid_argument and changes nothing.
  void MoveToState(const std::type_info& nextState, bool force);

  std::vector<Engine::AssetRef<BaseGameState>> gameStates;
  /// Starts the run in the state of the last save.
  bool useHistoryForInitialState = false;

 private:
  template <class State>
  bool IsIn() {
    return dynamic_cast<const State*>(&CurrentGameState()) != nullptr;
  }

  void DeclareSavedFields(SavedFields& fields) override;

  void InitializeState();
  void MoveToStateInstantly(const std::type_info& nextState, bool force);
  Engine::Routine MoveToStateRoutine(float delay, const std::type_info* nextState, bool force);
  Engine::AssetRef<BaseGameState> TryGetGameState(std::string_view className) const;
  void OnLevelLoaded(const Levels::Events::LevelLoadedEvent& levelLoadedEvent);
  void ClearHistoryExceptLastOne();

  Engine::AssetRef<BaseGameState> _currentGameState;
  int gamesStarted = 0;
  int gamesWon = 0;
  int gamesFailed = 0;
  bool isNewUser = true;
  Engine::TextList gameStateHistory;
};

}  // namespace Korvalo::Systems::GameStates
