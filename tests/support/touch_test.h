/*
 * Lets a test touch and resize the screen, running frames after each change so that the game has
 * reacted before the next line of the test.
 */
#pragma once

#include "engine/ui/pointer_system.h"
#include "support/engine_test.h"

namespace Korvalo::Testing {

// Measures the straight distance between two vectors, not each coordinate by itself.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01F; }

/// Touches the screen. Each call is one finger event and then one frame.
class TouchTest : public EngineTest {
 protected:
  Engine::PointerSystem& Pointers() { return App().Pointers(); }

  void Press(Engine::Vec2 point, int finger = 0) {
    // The finger comes first here but last, with a default, in the helpers.
    Pointers().Press(finger, point);
    RunFrames();
  }
  void Move(Engine::Vec2 point, int finger = 0) {
    Pointers().Move(finger, point);
    RunFrames();
  }
  void Release(Engine::Vec2 point, int finger = 0) {
    Pointers().Release(finger, point);
    RunFrames();
  }
  void Tap(Engine::Vec2 point) {
    Press(point);
    Release(point);
  }

  void Resize(Engine::IVec2 size) {
    // Replaces the whole screen record, so a smaller safe area set earlier is lost.
    device->screen = Engine::Screen::Whole(size);
    RunFrames();
  }
};

}  // namespace Korvalo::Testing
