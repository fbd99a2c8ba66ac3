#pragma once

#include <map>
#include <utility>

#include <SDL_events.h>

#include "engine/ui/pointer_system.h"

namespace Korvalo::Platform {

/// Turns touches, and the mouse with its left button, into the engine's fingers.
class FingerInput {
 public:
  explicit FingerInput(Engine::PointerSystem& pointers) : pointers(pointers) {}

  /// Passes over other events. Mouse events come in the units of `windowSize`, which on a
  /// high-density display are larger than the pixels of `screenSize`.
  void Handle(const SDL_Event& event, Engine::IVec2 windowSize, Engine::IVec2 screenSize);
  /// For when releases may no longer arrive.
  void CancelAll();

 private:
  void HandleTouch(const SDL_TouchFingerEvent& touch, Engine::Vec2 position);
  int LowestFreeFinger() const;

  Engine::PointerSystem& pointers;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingersDown;
};

}  // namespace Korvalo::Platform
