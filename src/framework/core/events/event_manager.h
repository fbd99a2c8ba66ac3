#pragma once

#include <concepts>

#include "engine/core/callback_list.h"
#include "engine/core/run_store.h"
#include "engine/scene/component.h"

namespace Korvalo::Systems::EventSystem {

/// The base of every event: a small value that carries only its payload and is made by its class's
/// static Create.
struct CustomEvent {};

/// All that an event without payload needs.
template <class Self>
struct SignalEvent : CustomEvent {
  static Self Create() { return {}; }
};

/// The event bus. A handler is a method `void OnThing(const ThingEvent&)` of an engine object,
/// registered as `RegisterHandler<&Class::OnThing>(*this)`. There is no queue: a send calls the
/// handlers of exactly that event class at once, newest first, and what one throws reaches the
/// sender.
class EventManager {
 public:
  EventManager() = delete;

  /// Does nothing if the handler is registered already.
  template <auto Handler, class Target>
  static void RegisterHandler(Target& target) {
    auto& handlers = HandlersOf(Handler);
    if (!handlers.Contains(Engine::HandlerId::Of<Handler>(target))) {
      handlers.template Add<Handler>(target);
    }
  }

  template <auto Handler>
  static void UnregisterHandler(const Engine::Object& target) {
    HandlersOf(Handler).template Remove<Handler>(target);
  }

  /// For OnEnable: registers the handlers in turn, until the component is next disabled.
  template <auto... Handlers, std::derived_from<Engine::Component> Target>
  static void RegisterWhileEnabled(Target& target) {
    (RegisterHandler<Handlers>(target), ...);
    (target.KeepWhileEnabled({HandlersOf(Handlers), Engine::HandlerId::Of<Handlers>(target)}), ...);
  }

  template <std::derived_from<CustomEvent> EventType>
  static void Send(const EventType& eventData) {
    Engine::PerRun<EventHandlers<EventType>>().handlers.InvokeNewestFirst(eventData);
  }

  /// For a handler that is not a method; it stays for as long as `owner` lives.
  template <std::derived_from<CustomEvent> EventType>
  static void RegisterHandler(const Engine::Object& owner,
                              std::function<void(const EventType&)> handler) {
    Engine::PerRun<EventHandlers<EventType>>().handlers.Add(owner, std::move(handler));
  }

  /// Of all event classes together, for finding leaks.
  static std::size_t HandlerCount() {
    std::size_t count = 0;
    for (const Engine::HandlerList* list : Engine::PerRun<AllLists>().lists) count += list->Count();
    return count;
  }

 private:
  struct AllLists {
    std::vector<const Engine::HandlerList*> lists;
  };

  template <class EventType>
  struct EventHandlers {
    EventHandlers() { Engine::PerRun<AllLists>().lists.push_back(&handlers); }

    Engine::CallbackList<const EventType&> handlers;
  };

  template <class Class, std::derived_from<CustomEvent> EventType>
  static auto& HandlersOf(void (Class::*)(const EventType&)) {
    return Engine::PerRun<EventHandlers<EventType>>().handlers;
  }
};

}  // namespace Korvalo::Systems::EventSystem

namespace Korvalo {

using Systems::EventSystem::CustomEvent;
using Systems::EventSystem::EventManager;
using Systems::EventSystem::SignalEvent;

namespace EventExtensions {

template <std::derived_from<CustomEvent> T>
void Send(const T& customEvent) {
  EventManager::Send(customEvent);
}

}  // namespace EventExtensions
}  // namespace Korvalo
