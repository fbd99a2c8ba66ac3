#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Papermint::OfflineEarning {

class ShowOfflineEarningPopUpEvent : public CustomEvent {
 public:
  static ShowOfflineEarningPopUpEvent Create(float hours) {
    ShowOfflineEarningPopUpEvent event;
    event.hours = hours;
    return event;
  }

  /// Despite the name, the whole minutes away, uncapped.
  float Hours() const { return hours; }

 private:
  float hours = 0;
};

}  // namespace Korvalo::Papermint::OfflineEarning
