#pragma once

#include "engine/ui/pointer_event.h"
#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Input {

/// The first press after a level has loaded; sent before play starts.
struct FirstInputEvent : SignalEvent<FirstInputEvent> {};

namespace Events {

template <class Self>
struct PointerEvent : CustomEvent {
  static Self Create(const Engine::PointerEventData& eventData) { return {{{}, eventData}}; }

  /// The pointer system's own, which changes as the touch goes on and is gone when it has ended.
  const Engine::PointerEventData& pointerEventData;
};

struct PointerDownEvent : PointerEvent<PointerDownEvent> {};
struct PointerUpEvent : PointerEvent<PointerUpEvent> {};
struct PointerTapEvent : PointerEvent<PointerTapEvent> {};
struct PanBeganEvent : PointerEvent<PanBeganEvent> {};
struct PanExecutingEvent : PointerEvent<PanExecutingEvent> {};
struct PanEndedEvent : PointerEvent<PanEndedEvent> {};

}  // namespace Events
}  // namespace Korvalo::Systems::Input
