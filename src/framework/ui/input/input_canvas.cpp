/*
 * Forwards each pointer callback from the UI to the matching method of the input system.
 * SetCanvasProperties must run first, since it supplies the handle that every callback tests.
 * Nothing is filtered by kind or position here; the input system decides whether a touch counts.
 */
#include "framework/ui/input/input_canvas.h"

#include "framework/ui/input/input_system.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Input {

// Requires an Engine::Canvas on the same object, which is then bound to the UI camera.
void InputCanvas::SetCanvasProperties(InputSystem& system) {
  inputSystem = system;
  Windows::BindToUICamera(Owner().Require<Engine::Canvas>());
}

void InputCanvas::OnPointerDown(const Engine::PointerEventData& eventData) {
  if (inputSystem) inputSystem->PointerDown(eventData);
}

void InputCanvas::OnPointerUp(const Engine::PointerEventData& eventData) {
  if (inputSystem) inputSystem->PointerUp(eventData);
}

void InputCanvas::OnPointerClick(const Engine::PointerEventData& eventData) {
  if (inputSystem) inputSystem->PointerClick(eventData);
}

void InputCanvas::OnBeginDrag(const Engine::PointerEventData& eventData) {
  if (inputSystem) inputSystem->DragStart(eventData);
}

void InputCanvas::OnDrag(const Engine::PointerEventData& eventData) {
  if (inputSystem) inputSystem->DragExecuting(eventData);
}

void InputCanvas::OnEndDrag(const Engine::PointerEventData& eventData) {
  if (inputSystem) inputSystem->DragEnd(eventData);
}

}  // namespace Korvalo::Systems::Input
