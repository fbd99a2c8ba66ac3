#pragma once

#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/input/input_events.h"
#include "game/inputs/clickable.h"

namespace Korvalo::Papermint::Inputs {

/// Clicks a world button when a touch both begins and ends on it.
class WorldUI_InputHandler final : public Engine::Component {
 public:
  /// None unless the nearest collider under the screen point is a button's, and none of the figures
  /// of the button's price is hidden under the screen's panels or buttons, which would take a touch
  /// there; a panel may reach over the margin around them, and over the room beside a short price.
  Engine::Handle<IClickable> ClickableAt(Engine::Vec2 position);

  /// How many clicks it has made, and on what the last was, for a tool that must know whether its
  /// tap took.
  int Clicks() const { return clicks; }
  const Engine::Handle<IClickable>& LastClicked() const { return lastClicked; }

 private:
  void OnEnable() override;

  void OnPointerDownEvent(const Korvalo::Systems::Input::Events::PointerDownEvent& event);
  void OnPointerUpEvent(const Korvalo::Systems::Input::Events::PointerUpEvent& event);

  bool IsPriceInView(const IClickable& clickable, const Engine::Camera& camera,
                     Engine::Vec2 position);

  SystemRef<Korvalo::Systems::Cameras::CameraSystem> cameraSystem;
  Engine::Handle<IClickable> currentClickable;
  Engine::Handle<IClickable> lastClicked;
  int clicks = 0;
};

}  // namespace Korvalo::Papermint::Inputs
