#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Papermint::RewardedButtons {

// From the first of these to the second, the bands tick twice as fast.
struct RewardedSpeedOfferEnableEvent : SignalEvent<RewardedSpeedOfferEnableEvent> {};
struct RewardedSpeedOfferDisableEvent : SignalEvent<RewardedSpeedOfferDisableEvent> {};

// From the first of these to the second, every credit is doubled.
struct RewardedIncomeOfferEnableEvent : SignalEvent<RewardedIncomeOfferEnableEvent> {};
struct RewardedIncomeOfferDisableEvent : SignalEvent<RewardedIncomeOfferDisableEvent> {};

}  // namespace Korvalo::Papermint::RewardedButtons
