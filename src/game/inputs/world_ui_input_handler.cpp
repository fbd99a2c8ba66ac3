#include "game/inputs/world_ui_input_handler.h"

#include "engine/application/application.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/stage/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/input/input_canvas.h"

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
  if (ClickableAt(event.pointerEventData.position) != pressed) return;
  ++clicks;
  lastClicked = pressed;
  pressed->Click();
}

Engine::Handle<IClickable> WorldUI_InputHandler::ClickableAt(Engine::Vec2 position) {
  const Engine::Camera* camera = cameraSystem->MainCamera();
  if (!camera) return nullptr;
  const auto hit = App().Physics().RayCast(camera->ScreenPointToRay(position));
  if (!hit) return nullptr;
  for (const auto& component : hit->collider->Owner().Components()) {
    if (auto* clickable = dynamic_cast<IClickable*>(component.get())) {
      if (!IsPriceInView(*clickable, *camera, position)) return nullptr;
      return {*component, *clickable};
    }
  }
  return nullptr;
}

// A touch there, and at each point of the price's figures that is on the screen, would reach the
// world. The figures are set centred on their capitals, which fill a little more than the middle
// half of the price's rectangle; the rest is margin, into which only the tips of a few glyphs
// reach. A panel over the margin alone, as the save's notice is over the top row of tags in a tall
// window, leaves the price readable. A grid of three by three over that middle half finds every
// panel and button wider than half the price and taller than a quarter of it, as all on the screen
// are.
bool WorldUI_InputHandler::IsPriceInView(const IClickable& clickable, const Engine::Camera& camera,
                                         Engine::Vec2 position) {
  const Engine::RectTransform* price = clickable.PriceRect();
  const auto* world = App().Scenes().Find<Korvalo::Systems::Input::InputCanvas>();
  if (!price || !world) return true;  // Without a screen, nothing hides it.
  const Engine::Canvases& canvases = App().GetCanvases();
  if (canvases.ReceiverAt(position) != world) return false;
  const Engine::Vec2 screen = App().GetScreen().size;
  const Engine::Rect& rect = price->GetRect();
  for (const float across : {0.0F, 0.5F, 1.0F}) {
    for (const float up : {0.25F, 0.5F, 0.75F}) {
      const Engine::Vec3 local(rect.Min() + rect.Size() * Engine::Vec2(across, up), 0);
      const Engine::Vec2 point(camera.WorldToScreenPoint(
          Engine::TransformPoint(price->GetTransform().LocalToWorld(), local)));
      const bool onScreen = glm::all(glm::greaterThanEqual(point, Engine::Vec2(0))) &&
                            glm::all(glm::lessThan(point, screen));
      if (onScreen && canvases.ReceiverAt(point) != world) return false;
    }
  }
  return true;
}

}  // namespace Korvalo::Papermint::Inputs
