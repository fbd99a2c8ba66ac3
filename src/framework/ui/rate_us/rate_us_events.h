#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::RateUs {

/// The game was started on the day on which the player is to be asked.
struct RateUsShowDayEvent : SignalEvent<RateUsShowDayEvent> {};

struct RequestRateUsEvent : SignalEvent<RequestRateUsEvent> {};

}  // namespace Korvalo::RateUs
