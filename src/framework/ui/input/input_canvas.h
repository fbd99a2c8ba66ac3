#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Korvalo::Systems::Input {

class InputSystem;

/// Hands the touches that no button or window takes to the input system. It belongs on a screen
/// canvas behind all others, beside a Graphic. Until it is bound, touches are dropped.
class InputCanvas final : public Engine::Component, public Engine::IDragHandler {
 public:
  void SetCanvasProperties(InputSystem& system);

  void OnPointerDown(const Engine::PointerEventData& eventData) override;
  void OnPointerUp(const Engine::PointerEventData& eventData) override;
  void OnPointerClick(const Engine::PointerEventData& eventData) override;
  void OnBeginDrag(const Engine::PointerEventData& eventData) override;
  void OnDrag(const Engine::PointerEventData& eventData) override;
  void OnEndDrag(const Engine::PointerEventData& eventData) override;

 private:
  Engine::Handle<InputSystem> inputSystem;
};

}  // namespace Korvalo::Systems::Input
