#pragma once

#include <list>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Korvalo::Engine {

class Canvases;

/// The mouse and its primary button, as of this frame.
struct MouseState {
  Vec2 position{0};
  bool wentDown = false;
  bool wentUp = false;
};

/// Turns finger events into the receivers' callbacks. Events wait for the start of the next frame.
/// Positions are pixels from the bottom left.
class PointerSystem {
 public:
  /// The finger id of the mouse, whose moves are wanted with its button up too.
  static constexpr int mouse = -1;

  explicit PointerSystem(const Canvases& canvases) : canvases(canvases) {}

  void Press(int finger, Vec2 position) { queue.push_back({Action::Press, finger, position}); }
  void Move(int finger, Vec2 position) { queue.push_back({Action::Move, finger, position}); }
  void Release(int finger, Vec2 position) { queue.push_back({Action::Release, finger, position}); }
  /// Ends a touch without a click or a flick.
  void Cancel(int finger) { queue.push_back({Action::Cancel, finger}); }
  void CancelAll() { queue.push_back({Action::CancelAll}); }

  const MouseState& Mouse() const { return mouseState; }

  void RunFrame(IVec2 screenSize, bool simulateMouseWithTouches);

 private:
  enum class Action { Press, Move, Release, Cancel, CancelAll };

  struct FingerEvent {
    Action action;
    int finger = 0;
    Vec2 position{0};
  };

  struct Touch {
    PointerEventData data;
    Vec2 latest;  // Where the finger is; `data` holds where the receiver last saw it.
    Handle<Component> receiver;
  };

  void TrackMouse(const FingerEvent& event);
  void Apply(const FingerEvent& event);
  void Begin(int finger, Vec2 position);
  void ReportMove(Touch& touch) const;
  void Lift(Touch& touch, Vec2 position);
  void Abort(Touch& touch);
  void End(Touch& touch, bool mayClick);
  bool StartsDrag(const Touch& touch) const;

  template <class Handler>
  static void Notify(const Touch& touch, void (Handler::*callback)(const PointerEventData&));

  const Canvases& canvases;
  std::vector<FingerEvent> queue;
  std::vector<FingerEvent> dispatching;  // Apart, because a receiver may add to the queue.
  std::list<Touch> touches;  // Oldest first. Receivers may point at a touch's data while it lasts.
  MouseState mouseState;
  float dragThreshold = 0;  // Pixels.
};

}  // namespace Korvalo::Engine
