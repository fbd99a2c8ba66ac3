#include "game/inputs/world_ui_input_handler.h"

#include "engine/application/application.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/stage/camera.h"

namespace Korvalo::Papermint::Inputs {

using Korvalo::Systems::Input::Events::PointerDownEvent;
using Korvalo::Systems::Input::Events::PointerUpEvent;

void WorldUI_InputHandler::OnEnable() {
  EventManager::RegisterWhileEnabled<&WorldUI_InputHandler::OnPointerDownEvent,
                                     &WorldUI_InputHandler::OnPointerUpEvent>(*this);
}

void WorldUI_InputHandler::OnPointerDownEvent(const PointerDownEvent& event) {
  if (auto clickable = ClickableAt(event.pointerEventData.position)) currentClickable = clickable;
}

void WorldUI_InputHandler::OnPointerUpEvent(const PointerUpEvent& event) {
  const Engine::Handle<IClickable> pressed = std::exchange(currentClickable, nullptr);
  if (!pressed || event.pointerEventData.cancelled) return;
  if (ClickableAt(event.pointerEventData.position) == pressed) pressed->Click();
}

Engine::Handle<IClickable> WorldUI_InputHandler::ClickableAt(Engine::Vec2 position) {
  const Engine::Camera* camera = cameraSystem->MainCamera();
  if (!camera) return nullptr;
  const auto hit = App().Physics().RayCast(camera->ScreenPointToRay(position));
  if (!hit) return nullptr;
  for (const auto& component : hit->collider->Owner().Components()) {
    if (auto* clickable = dynamic_cast<IClickable*>(component.get())) {
      return {*component, *clickable};
    }
  }
  return nullptr;
}

}  // namespace Korvalo::Papermint::Inputs
