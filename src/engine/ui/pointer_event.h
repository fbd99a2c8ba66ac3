#pragma once

#include "engine/core/math.h"

namespace Korvalo::Engine {

/// One finger, from its press to its release; every callback of that touch gets the same object.
/// Positions are pixels from the bottom left.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The movement since the last callback.
  Vec2 delta{0};
  bool dragging = false;
  /// The system took the touch away: its release must not count as the player's choice.
  bool cancelled = false;
};

/// Makes a component a receiver. A touch goes to the nearest enabled receiver on or above the
/// topmost graphic under it, and stays there until it ends.
class IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& /*eventData*/) {}
  virtual void OnPointerUp(const PointerEventData& /*eventData*/) {}
  /// Follows OnPointerUp when the finger is still on the receiver and has not dragged.
  virtual void OnPointerClick(const PointerEventData& /*eventData*/) {}

 protected:
  ~IPointerHandler() = default;
};

/// A receiver on which a finger that moves far enough starts a drag.
class IDragHandler : public IPointerHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
  /// Once in every frame in which the finger moved, except that of its release.
  virtual void OnDrag(const PointerEventData& /*eventData*/) {}
  /// Follows OnPointerUp. A flick ends beyond its last OnDrag, by the last frame's movement.
  virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}

 protected:
  ~IDragHandler() = default;
};

}  // namespace Korvalo::Engine
