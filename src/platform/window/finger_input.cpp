/*
 * SDL mouse and touch events become presses, moves and releases of numbered fingers in the
 * PointerSystem. Positions from either source are reduced to a share of the window, then scaled to
 * screen pixels. A touch gets its number on the way down and keeps it in fingersDown until it
 * lifts, so events must be handled in the order they arrive.
 */
#include "platform/window/finger_input.h"

#include <algorithm>

namespace Korvalo::Platform {

void FingerInput::Handle(const SDL_Event& event, Engine::IVec2 windowSize,
                         Engine::IVec2 screenSize) {
  constexpr int mouse = Engine::PointerSystem::mouse;
  // SDL measures y from the top, the engine from the bottom: a share of (0.25, 0.25) on an 800 by
  // 600 screen becomes (200, 450).
  const auto fromShare = [screenSize](Engine::Vec2 share) {
    return Engine::Vec2(share.x, 1 - share.y) * Engine::Vec2(screenSize);
  };
  const auto fromWindow = [&](int x, int y) {
    // The half aims at the middle of a window unit, so x = 0 in a window 100 wide on a screen 200
    // wide gives 1, not the very edge.
    return fromShare((Engine::Vec2(x, y) + 0.5F) / Engine::Vec2(windowSize));
  };

  // SDL repeats a touch as a mouse event, which would make two fingers of one.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return pointers.Move(mouse, fromWindow(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      const Engine::Vec2 position = fromWindow(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) return pointers.Press(mouse, position);
      return pointers.Release(mouse, position);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleTouch(event.tfinger, fromShare({event.tfinger.x, event.tfinger.y}));
    default: return;
  }
}

void FingerInput::CancelAll() {
  // Once forgotten here, later moves and releases of these touches find no entry and are dropped.
  fingersDown.clear();
  pointers.CancelAll();
}

void FingerInput::HandleTouch(const SDL_TouchFingerEvent& touch, Engine::Vec2 position) {
  const std::pair key(touch.touchId, touch.fingerId);
  if (touch.type == SDL_FINGERDOWN) {
    // A touch already in the map keeps its number; the new one is then ignored.
    pointers.Press(fingersDown.try_emplace(key, LowestFreeFinger()).first->second, position);
    return;
  }
  const auto finger = fingersDown.find(key);
  if (finger == fingersDown.end()) return;
  if (touch.type == SDL_FINGERMOTION) {
    pointers.Move(finger->second, position);
  } else {
    pointers.Release(finger->second, position);
    fingersDown.erase(finger);
  }
}

// Numbers are reused: with 0 and 2 down the next touch gets 1.
int FingerInput::LowestFreeFinger() const {
  int finger = 0;
  const auto hasIt = [&finger](const auto& down) { return down.second == finger; };
  while (std::ranges::any_of(fingersDown, hasIt)) ++finger;
  return finger;
}

}  // namespace Korvalo::Platform
