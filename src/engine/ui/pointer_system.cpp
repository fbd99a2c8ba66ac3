/*
 * Turns queued finger events into callbacks on the receivers' components. Each frame with events
 * swaps the queue out, applies the events in order and then reports at most one movement for each
 * touch still down. A press picks the receiver, and Notify carries the callbacks of that touch to
 * it and its neighbours on the same object. A touch leaves the list in End, which Lift reaches for
 * a release and Abort for a cancel.
 */
#include "engine/ui/pointer_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvases.h"

namespace Korvalo::Engine {
namespace {

/// Grows with the screen, so that a tap may stray about as far on any phone.
float DragThreshold(IVec2 screenSize) {
  constexpr float leastPixels = 10;
  constexpr float shareOfShortSide = 1.0F / 54;
  const auto shortSide = static_cast<float>(std::min(screenSize.x, screenSize.y));
  // A screen of 1080 by 2400 gives about 1080 / 54 = 20 pixels; a short side below 540 gives the
  // least, 10.
  return std::max(leastPixels, shortSide * shareOfShortSide);
}

void MoveTo(PointerEventData& data, Vec2 position) {
  data.delta = position - data.position;
  data.position = position;
}

}  // namespace

void PointerSystem::RunFrame(IVec2 screenSize, bool simulateMouseWithTouches) {
  mouseState.wentDown = false;
  mouseState.wentUp = false;
  if (queue.empty()) return;

  dragThreshold = DragThreshold(screenSize);
  std::swap(queue, dispatching);
  for (const FingerEvent& event : dispatching) {
    // Tested before Apply, which takes a released touch off the list. With fingers 3 and 5 down in
    // that order, the events of 3 steer the simulated mouse; once 3 lifts, 5 is at the front and
    // takes over.
    const bool isFirstFinger = touches.empty() || touches.front().data.pointerId == event.finger;
    if (event.finger == mouse || (simulateMouseWithTouches && isFirstFinger)) TrackMouse(event);
    Apply(event);
  }
  // The next swap makes this vector the queue, so events left in it would be dispatched again.
  dispatching.clear();
  for (Touch& touch : touches) ReportMove(touch);
}

void PointerSystem::TrackMouse(const FingerEvent& event) {
  if (event.action == Action::Cancel || event.action == Action::CancelAll) return;
  mouseState.position = event.position;
  // Flags add up, so a press and release within one frame are both seen.
  mouseState.wentDown |= event.action == Action::Press;
  mouseState.wentUp |= event.action == Action::Release;
}

void PointerSystem::Apply(const FingerEvent& event) {
  if (event.action == Action::CancelAll) {
    while (!touches.empty()) Abort(touches.front());
    return;
  }
  // Moves of a mouse with its button up find no touch and go no further.
  const auto touch = std::ranges::find(touches, event.finger,
                                       [](const Touch& each) { return each.data.pointerId; });
  if (touch != touches.end()) {
    if (event.action == Action::Move) {
      // Only noted here: several moves in one frame become a single OnDrag in ReportMove.
      touch->latest = event.position;
    } else if (event.action == Action::Release) {
      Lift(*touch, event.position);
    } else {
      Abort(*touch);  // A second press means that the release was lost.
    }
  }
  if (event.action == Action::Press) Begin(event.finger, event.position);
}

void PointerSystem::Begin(int finger, Vec2 position) {
  // A touch without a receiver is kept too: Notify skips it, but it still counts as the first
  // finger.
  touches.push_back({{.pointerId = finger, .position = position, .pressPosition = position},
                     position,
                     canvases.ReceiverAt(position)});
  Notify(touches.back(), &IPointerHandler::OnPointerDown);
}

void PointerSystem::ReportMove(Touch& touch) const {
  // Until a drag starts, the data stays at the press position, so the first delta holds the whole
  // way. With a threshold of 20, a finger 12 pixels out reports nothing; at 25 it gets OnBeginDrag
  // and OnDrag, both with a delta 25 pixels long.
  const bool starts = StartsDrag(touch);
  if (!starts && (!touch.data.dragging || touch.latest == touch.data.position)) return;
  MoveTo(touch.data, touch.latest);
  touch.data.dragging = true;
  if (starts) Notify(touch, &IDragHandler::OnBeginDrag);
  Notify(touch, &IDragHandler::OnDrag);
}

void PointerSystem::Lift(Touch& touch, Vec2 position) {
  // This frame's moves are left for the release to carry: devices report a release where the last
  // move ended, so after a drag to there no flick would ever have any speed.
  if (StartsDrag(touch)) {
    touch.data.dragging = true;
    // The data still holds the press position at this point; the release's position and delta
    // arrive with OnPointerUp.
    Notify(touch, &IDragHandler::OnBeginDrag);
  }
  MoveTo(touch.data, position);
  End(touch, !touch.data.dragging);
}

void PointerSystem::Abort(Touch& touch) {
  // TrackMouse skips cancels, so the button of a cancelled mouse touch is marked as up here.
  mouseState.wentUp |= touch.data.pointerId == mouse;
  // The delta of the last OnDrag would otherwise reach OnEndDrag as movement.
  touch.data.delta = Vec2(0);
  touch.data.cancelled = true;
  End(touch, false);
}

void PointerSystem::End(Touch& touch, bool mayClick) {
  Notify(touch, &IPointerHandler::OnPointerUp);
  // Looked up after OnPointerUp, so it sees whatever that callback changed on the canvases.
  if (mayClick && touch.receiver == canvases.ReceiverAt(touch.data.position)) {
    Notify(touch, &IPointerHandler::OnPointerClick);
  }
  if (touch.data.dragging) Notify(touch, &IDragHandler::OnEndDrag);
  // Comes last because the callbacks read the touch's data.
  touches.remove_if([ended = &touch](const Touch& each) { return &each == ended; });
}

bool PointerSystem::StartsDrag(const Touch& touch) const {
  // On a receiver that takes no drags, a finger may wander any distance and still click if it
  // lifts there.
  return !touch.data.dragging && dynamic_cast<IDragHandler*>(touch.receiver.Get()) &&
         glm::distance(touch.latest, touch.data.pressPosition) >= dragThreshold;
}

template <class Handler>
void PointerSystem::Notify(const Touch& touch, void (Handler::*callback)(const PointerEventData&)) {
  // Checked anew for each callback, as an earlier one may have disabled or destroyed the receiver.
  if (!touch.receiver || !touch.receiver->IsActiveAndEnabled()) return;
  // The receivers on one object share the touch, as a button does with its press animation.
  const SceneObject& object = touch.receiver->Owner();
  for (std::size_t i = 0; i < object.Components().size(); ++i) {  // A callback may change the list.
    Component& component = *object.Components()[i];
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler) LogExceptions([&] { (handler->*callback)(touch.data); });
  }
}

}  // namespace Korvalo::Engine
