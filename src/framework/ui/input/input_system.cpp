/*
 * Gates the pointer callbacks from the input canvas and sends them on as events. Two things must
 * happen before a touch gets through: the canvas is bound to this system, which OnFirstFrame does,
 * and a level has loaded. Each level load also re-arms the first-press check, which starts the
 * game. Only a press can start play; releases, taps and drags are just forwarded.
 */
#include "framework/ui/input/input_system.h"

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/flow/game_states/game_state_system.h"
#include "framework/ui/input/input_canvas.h"

namespace Korvalo::Systems::Input {

void InputSystem::Initialize() {
  BaseSystem::Initialize();
  EventManager::RegisterHandler<&InputSystem::OnLevelLoaded>(*this);
}

void InputSystem::DeInitialize() {
  BaseSystem::DeInitialize();
  // Undoes the registration made in Initialize; the two must stay paired.
  EventManager::UnregisterHandler<&InputSystem::OnLevelLoaded>(*this);
}

void InputSystem::PointerDown(const Engine::PointerEventData& eventData) {
  if (!canGetInput) return;
  // Runs before the press is sent, so handlers of PointerDownEvent hear of it after StartGame has
  // been called.
  CheckFirstInput();
  EventManager::Send(Events::PointerDownEvent::Create(eventData));
}

void InputSystem::PointerUp(const Engine::PointerEventData& eventData) const {
  if (canGetInput) EventManager::Send(Events::PointerUpEvent::Create(eventData));
}

void InputSystem::PointerClick(const Engine::PointerEventData& eventData) const {
  if (canGetInput) EventManager::Send(Events::PointerTapEvent::Create(eventData));
}

void InputSystem::DragStart(const Engine::PointerEventData& eventData) const {
  if (canGetInput) EventManager::Send(Events::PanBeganEvent::Create(eventData));
}

void InputSystem::DragExecuting(const Engine::PointerEventData& eventData) const {
  if (canGetInput) EventManager::Send(Events::PanExecutingEvent::Create(eventData));
}

void InputSystem::DragEnd(const Engine::PointerEventData& eventData) const {
  if (canGetInput) EventManager::Send(Events::PanEndedEvent::Create(eventData));
}

void InputSystem::OnFirstFrame() {
  BaseSystem::OnFirstFrame();
  // A canvas that becomes active after the first frame is not picked up by this lookup.
  if (auto* inputCanvas = App().Scenes().Find<InputCanvas>()) {
    inputCanvas->SetCanvasProperties(*this);
  } else {
    Engine::Log::Warning("No input canvas is active, so no touch will reach the game.");
  }
}

void InputSystem::OnLevelLoaded(const Levels::Events::LevelLoadedEvent& /*event*/) {
  isFirstInputGiven = false;
  canGetInput = true;
}

void InputSystem::CheckFirstInput() {
  if (isFirstInputGiven) return;
  EventManager::Send(FirstInputEvent::Create());
  Korva::GetSystem<GameStates::GameStateSystem>()->StartGame();
  isFirstInputGiven = true;
}

}  // namespace Korvalo::Systems::Input
