/*
 * Tells listeners which game state has just started: the state passes itself to Create, and the
 * event carries that pointer without owning it. The end of play is a signal with no state
 * attached.
 */
#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::GameStates {

// Declarations are enough, since the events hold only pointers. game_states.h includes this
// header, so including it here in turn would close a circle.
class GameFailedState;
class GameInitialState;
class GamePausedState;
class GamePlayingState;
class GameReadyState;
class GameWonState;

/// A state sends its event when it has become active, before it opens its window.
namespace Events {

struct GameInitialEvent : CustomEvent {
  static GameInitialEvent Create(const GameStates::GameInitialState* state) { return {{}, state}; }

  // The member has the same name as its class and hides it inside the struct, hence the
  // GameStates:: in front of the type.
  const GameStates::GameInitialState* GameInitialState = nullptr;
};

struct GameReadyEvent : CustomEvent {
  static GameReadyEvent Create(const GameStates::GameReadyState* state) { return {{}, state}; }

  const GameStates::GameReadyState* GameReadyState = nullptr;
};

struct GamePlayingEvent : CustomEvent {
  static GamePlayingEvent Create(const GameStates::GamePlayingState* state) { return {{}, state}; }

  const GameStates::GamePlayingState* GamePlayingState = nullptr;
};

/// Sent before the play window starts to close.
struct GamePlayingEndEvent : SignalEvent<GamePlayingEndEvent> {};

struct GamePausedEvent : CustomEvent {
  static GamePausedEvent Create(const GamePausedState* state) { return {{}, state}; }

  const GamePausedState* GameState = nullptr;
};

struct GameWonEvent : CustomEvent {
  static GameWonEvent Create(const GameWonState* state) { return {{}, state}; }

  const GameWonState* GameState = nullptr;
};

struct GameFailedEvent : CustomEvent {
  static GameFailedEvent Create(const GameFailedState* state) { return {{}, state}; }

  const GameFailedState* GameState = nullptr;
};

}  // namespace Events
}  // namespace Korvalo::Systems::GameStates
