#include "game/inputs/world_ui_input_handler.h"

#include "engine/application/application.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/stage/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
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
// world. The figures stand where the text measure finds them as they are drawn: as wide as they are
// set, and as tall as the font's capitals. The rest of the price's rectangle is the margin, into
// which only the tips of a few glyphs reach, and the room that a short price leaves beside them. A
// panel over that alone, as the save's notice is over the top row of tags in a tall window, leaves
// the price readable. A grid of three by three over the figures, their edges included, finds every
// panel and button over them that is wider and taller than half of them, as all on the screen are.
bool WorldUI_InputHandler::IsPriceInView(const IClickable& clickable, const Engine::Camera& camera,
                                         Engine::Vec2 position) {
  const Engine::Text* price = clickable.PriceText();
  const auto* world = App().Scenes().Find<Korvalo::Systems::Input::InputCanvas>();
  if (!price || !world) return true;  // Without a screen, nothing hides it.
  const Engine::Canvases& canvases = App().GetCanvases();
  if (canvases.ReceiverAt(position) != world) return false;
  const Engine::Vec2 screen = App().GetScreen().size;
  const Engine::RectTransform& place = price->GetRectTransform();
  const Engine::Rect figures =
      App().GetServices().textMeasure->Bounds(price->text, price->style, place.GetRect());
  const Engine::Mat4 toWorld = place.GetTransform().LocalToWorld();
  for (const float across : {0.0F, 0.5F, 1.0F}) {
    for (const float up : {0.0F, 0.5F, 1.0F}) {
      const Engine::Vec3 local(figures.Min() + figures.Size() * Engine::Vec2(across, up), 0);
      const Engine::Vec2 point(camera.WorldToScreenPoint(Engine::TransformPoint(toWorld, local)));
      const bool onScreen = glm::all(glm::greaterThanEqual(point, Engine::Vec2(0))) &&
                            glm::all(glm::lessThan(point, screen));
      if (onScreen && canvases.ReceiverAt(point) != world) return false;
    }
  }
  return true;
}

}  // namespace Korvalo::Papermint::Inputs
