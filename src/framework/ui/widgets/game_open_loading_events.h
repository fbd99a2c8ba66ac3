#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::UI {

/// Sets how far the start-up loading bar may creep.
struct SetGameOpenLoadingPercentageEvent : CustomEvent {
  static SetGameOpenLoadingPercentageEvent Create(int percentage) { return {{}, percentage}; }

  int Percentage = 0;
};

}  // namespace Korvalo::UI
