/*
 * Keeps one game state current and carries out the moves between states. Requests meet in
 * MoveToState, which either waits out the old state's delay or goes straight on to
 * MoveToStateInstantly, where the old state is stopped, the new one becomes current and is then
 * started. States are found by class name, so one lookup serves both a requested type and a name
 * from the saved history. Initialize has to start a state first, because moves are ignored while
 * the current state is inactive.
 */
#include "framework/flow/game_states/game_state_system.h"

#include <stdexcept>

#include "engine/application/application.h"
#include "engine/core/type_name.h"
#include "framework/core/saved_fields/saved_counter.h"

namespace Korvalo::Systems::GameStates {
namespace {

// Takes the dynamic class, not BaseGameState. These names go into the saved history, so a renamed
// state class no longer matches an older save.
std::string ClassOf(const BaseGameState& state) { return Engine::FullName(typeid(state)); }

}  // namespace

void GameStateSystem::Initialize() {
  InitializeState();
  EventManager::RegisterHandler<&GameStateSystem::OnLevelLoaded>(*this);
}

void GameStateSystem::DeInitialize() {
  EventManager::UnregisterHandler<&GameStateSystem::OnLevelLoaded>(*this);
}

void GameStateSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Game.GamesStarted", gamesStarted);
  fields.SavedAs("Korva.Game.GamesWon", gamesWon);
  fields.SavedAs("Korva.Game.GamesFailed", gamesFailed);
  fields.SavedAs("Korva.Game.IsNewUser", isNewUser);
  fields.SavedAs("Korva.Game.History", gameStateHistory);
}

BaseGameState& GameStateSystem::CurrentGameState() {
  if (!_currentGameState) {
    SetCurrentGameState(TryGetGameState(Engine::FullName<GameInitialState>()));
  }
  return *_currentGameState;
}

void GameStateSystem::SetCurrentGameState(Engine::AssetRef<BaseGameState> state) {
  assert(state);
  _currentGameState = std::move(state);
  gameStateHistory.push_back(ClassOf(*_currentGameState));
}

void GameStateSystem::StartGame() {
  Save::CountOneMore(gamesStarted);
  MoveToState(typeid(GamePlayingState), false);
}

void GameStateSystem::PauseGame() { MoveToState(typeid(GamePausedState), false); }

// Enters the same state as StartGame, but without counting another game.
void GameStateSystem::ResumeGame() { MoveToState(typeid(GamePlayingState), false); }

void GameStateSystem::WinGame() {
  Save::CountOneMore(gamesWon);
  MoveToState(typeid(GameWonState), false);
}

void GameStateSystem::FailGame() {
  Save::CountOneMore(gamesFailed);
  MoveToState(typeid(GameFailedState), false);
}

void GameStateSystem::MoveToState(const std::type_info& nextState, bool force) {
  // Applies to forced moves as well: nothing moves before the first state is started or while the
  // current one is being stopped.
  if (!CurrentGameState().IsStateActive()) return;
  const float delay = _currentGameState->DelayForNextState();
  // With a delay of 1.5 the old state stays current and active for another 1.5 seconds; with 0 the
  // move is finished before this call returns.
  if (delay > 0) {
    App().SecondScheduler().Start(MoveToStateRoutine(delay, &nextState, force), this);
  } else {
    MoveToStateInstantly(nextState, force);
  }
}

void GameStateSystem::InitializeState() {
  if (useHistoryForInitialState && !gameStateHistory.empty()) {
    const std::string saved = std::move(gameStateHistory.back());
    // Taken off because SetCurrentGameState appends it again: a history of A, B shrinks to A and
    // ends as A, B, not A, B, B.
    gameStateHistory.pop_back();
    SetCurrentGameState(TryGetGameState(saved));
  }
  CurrentGameState().StartState();
}

void GameStateSystem::MoveToStateInstantly(const std::type_info& nextState, bool force) {
  BaseGameState& current = CurrentGameState();
  if (!force && typeid(current) == nextState) return;
  // Looked up first: a machine whose state has been stopped for nothing never moves again.
  const Engine::AssetRef<BaseGameState> next = TryGetGameState(Engine::FullName(nextState));
  current.StopState();
  // The new state becomes current before it starts, so code that runs during its start already
  // gets it from CurrentGameState.
  SetCurrentGameState(next);
  next->StartState();
}

Engine::Routine GameStateSystem::MoveToStateRoutine(float delay, const std::type_info* nextState,
                                                    bool force) {
  co_await Engine::WaitForSeconds(delay);
  MoveToStateInstantly(*nextState, force);
}

Engine::AssetRef<BaseGameState> GameStateSystem::TryGetGameState(std::string_view className) const {
  for (const auto& state : gameStates) {
    // Empty list entries are skipped, and of two states of one class the first is used.
    if (state && ClassOf(*state) == className) return state;
  }
  throw std::invalid_argument(
      fmt::format("There is no state for {} in the Game State List!", className));
}

void GameStateSystem::OnLevelLoaded(const Levels::Events::LevelLoadedEvent& /*levelLoadedEvent*/) {
  // Forced, so that a level loaded while the game is already in the ready state starts that state
  // afresh.
  MoveToState(typeid(GameReadyState), true);
}

void GameStateSystem::ClearHistoryExceptLastOne() {
  if (!gameStateHistory.empty()) {
    // Of three entries the first two go; a single entry stays. The check for an empty list is
    // needed because end() - 1 does not exist there.
    gameStateHistory.erase(gameStateHistory.begin(), gameStateHistory.end() - 1);
  }
}

}  // namespace Korvalo::Systems::GameStates
