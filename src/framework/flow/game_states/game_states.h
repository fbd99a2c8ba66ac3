#pragma once

#include "engine/data/data_asset.h"
#include "engine/routines/routine.h"
#include "framework/flow/game_states/game_state_events.h"

namespace Korvalo::Systems::GameStates {

/// One state of the GameStateSystem, which alone starts and stops it.
class BaseGameState : public Engine::DataAsset {
 public:
  float DelayForNextState() const { return delayForNextState; }
  bool IsStateActive() const { return isStateActive; }

  void StartState();
  void StopState();

  void Read(const Engine::DataReader& reader) override;

  /// Seconds of game time by which a move away from this state is put off; 0 or less for none.
  float delayForNextState = 0;

 private:
  virtual void InvokeStateStartEvent() = 0;
  virtual void OnStateStart() {}
  virtual void OnStateStop() {}

  bool isStateActive = false;
};

/// Shows the main menu, until the first level has loaded.
class GameInitialState final : public BaseGameState {
  void InvokeStateStartEvent() override;
  void OnStateStart() override;
  void OnStateStop() override;
};

/// Shows the swipe hand and waits for the first touch. Leaving it stops every routine of the
/// second scheduler, whoever started it.
class GameReadyState final : public BaseGameState {
  void InvokeStateStartEvent() override;
  void OnStateStart() override;
  void OnStateStop() override;

  static Engine::Routine DelayedStart();
};

class GamePlayingState final : public BaseGameState {
  void InvokeStateStartEvent() override;
  void OnStateStart() override;
  void OnStateStop() override;
};

class GamePausedState final : public BaseGameState {
  void InvokeStateStartEvent() override;
};

class GameWonState final : public BaseGameState {
  void InvokeStateStartEvent() override;
  void OnStateStart() override;
  void OnStateStop() override;
};

class GameFailedState final : public BaseGameState {
  void InvokeStateStartEvent() override;
  void OnStateStart() override;
  void OnStateStop() override;
};

}  // namespace Korvalo::Systems::GameStates
