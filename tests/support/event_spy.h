#pragma once

#include <vector>

#include "framework/core/events/event_manager.h"

namespace Korvalo::Testing {

/// Keeps a copy of every event of one class that is sent in the current run while it lives.
template <class Event>
class EventSpy final : public Engine::Object {
 public:
  EventSpy() { EventManager::RegisterHandler<&EventSpy::Keep>(*this); }

  std::vector<Event> events;

 private:
  void Keep(const Event& event) { events.push_back(event); }
};

}  // namespace Korvalo::Testing
