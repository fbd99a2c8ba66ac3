#pragma once

#include <optional>
#include <string>

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Save {

/// A save has reached the disk after one that did not, or has failed after one that did.
struct SaveOutcomeEvent : CustomEvent {
  static SaveOutcomeEvent Create(std::optional<std::string> unsaved) {
    return {{}, std::move(unsaved)};
  }

  /// Why the last save reached the disk in neither of its places; none once it has.
  std::optional<std::string> Unsaved;
};

}  // namespace Korvalo::Systems::Save
