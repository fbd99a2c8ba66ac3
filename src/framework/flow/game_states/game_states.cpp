/*
 * Gives each game state its event and what it shows. StartState and StopState fix the order for
 * every state and call the private hooks, in which a state sends its event and opens or closes its
 * window. The ready state differs: it shows a tutorial hand through a routine on the second
 * scheduler. The paused state only sends its event.
 */
#include "framework/flow/game_states/game_states.h"

#include "engine/application/application.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "framework/ui/tutorials/tutorial_system.h"
#include "framework/ui/windows/state_windows.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::GameStates {
namespace {

template <class Window>
void Open() {
  IWindowExtentions::Show(Korva::GetSystem<Windows::WindowSystem>()->ForceGet<Window>());
}

template <class Window>
void Close() {
  // Unlike Open, this asks with Get and accepts that there may be no such window; then there is
  // nothing to close.
  if (auto* window = Korva::GetSystem<Windows::WindowSystem>()->Get<Window>()) {
    window->Disappear({}, {}, true);
  }
}

Engine::Scheduler& SecondScheduler() { return Engine::Application::Current().SecondScheduler(); }

}  // namespace

// The flag is set before the event and the hook, so a move requested while they run is not turned
// away by MoveToState for an inactive state.
void BaseGameState::StartState() {
  isStateActive = true;
  InvokeStateStartEvent();
  OnStateStart();
}

// The flag falls first: a move requested from within OnStateStop is ignored and cannot start a
// second change inside the first.
void BaseGameState::StopState() {
  isStateActive = false;
  OnStateStop();
}

// Only the delay comes from the data. Whether a state is active is never read, so a state begins
// inactive.
void BaseGameState::Read(const Engine::DataReader& reader) {
  reader.ReadOptional("delayForNextState", delayForNextState);
}

void GameInitialState::InvokeStateStartEvent() {
  EventManager::Send(Events::GameInitialEvent::Create(this));
}

void GameInitialState::OnStateStart() { Open<Windows::MainMenuWindow>(); }

void GameInitialState::OnStateStop() { Close<Windows::MainMenuWindow>(); }

void GameReadyState::InvokeStateStartEvent() {
  EventManager::Send(Events::GameReadyEvent::Create(this));
}

void GameReadyState::OnStateStart() { SecondScheduler().Start(DelayedStart()); }

// Also ends a DelayedStart that is still waiting for its frame, so the hand does not turn up after
// the state has been left.
void GameReadyState::OnStateStop() { SecondScheduler().StopAll(); }

Engine::Routine GameReadyState::DelayedStart() {
  co_await Engine::NextFrame();
  IWindowExtentions::Show(
      Korva::GetSystem<Tutorials::TutorialSystem>()->ForceGet<Tutorials::SwipeHandTutorial>());
}

// Also sent when a paused game resumes, because ResumeGame enters this same state; a listener
// cannot take it for the start of a new game.
void GamePlayingState::InvokeStateStartEvent() {
  EventManager::Send(Events::GamePlayingEvent::Create(this));
}

void GamePlayingState::OnStateStart() { Open<Windows::GamePlayWindow>(); }

void GamePlayingState::OnStateStop() {
  EventManager::Send(Events::GamePlayingEndEvent::Create());
  Close<Windows::GamePlayWindow>();
}

void GamePausedState::InvokeStateStartEvent() {
  EventManager::Send(Events::GamePausedEvent::Create(this));
}

void GameWonState::InvokeStateStartEvent() {
  EventManager::Send(Events::GameWonEvent::Create(this));
}

void GameWonState::OnStateStart() { Open<Windows::GameWonWindow>(); }

void GameWonState::OnStateStop() { Close<Windows::GameWonWindow>(); }

void GameFailedState::InvokeStateStartEvent() {
  EventManager::Send(Events::GameFailedEvent::Create(this));
}

void GameFailedState::OnStateStart() { Open<Windows::GameFailedWindow>(); }

void GameFailedState::OnStateStop() { Close<Windows::GameFailedWindow>(); }

}  // namespace Korvalo::Systems::GameStates
