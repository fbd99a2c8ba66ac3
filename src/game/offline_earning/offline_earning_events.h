#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Papermint::OfflineEarning {

struct ShowOfflineEarningPopUpEvent : CustomEvent {
  static ShowOfflineEarningPopUpEvent Create(float hours) { return {{}, hours}; }

  /// Despite the name, the whole minutes away, uncapped.
  float Hours = 0;
};

}  // namespace Korvalo::Papermint::OfflineEarning
