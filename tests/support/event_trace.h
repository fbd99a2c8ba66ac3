#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/utility/string_extentions.h"

namespace Korvalo::Testing {

/// Notes the order in which events of several classes are sent in the current run.
template <class... Events>
class EventTrace final : public Engine::Object {
 public:
  EventTrace() { (EventManager::RegisterHandler<&EventTrace::Note<Events>>(*this), ...); }

  /// The classes' short names since the last call.
  std::vector<std::string> Take() { return std::exchange(names, {}); }

 private:
  template <class Event>
  void Note(const Event& /*event*/) {
    names.push_back(Utility::Extentions::StringExtentions::GetLastType(Engine::FullName<Event>()));
  }

  std::vector<std::string> names;
};

}  // namespace Korvalo::Testing
