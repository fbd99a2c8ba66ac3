#pragma once

#include <functional>
#include <utility>

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Currency::Events {

/// Asks the currency panel to take an amount off its currency.
struct CurrencySpentEvent : CustomEvent {
  static CurrencySpentEvent Create(float amount) { return {{}, amount}; }

  float Amount = 0;
};

/// Asks the currency panel whether its currency covers a price. Either callback may be empty.
struct IsCurrencyEnoughEvent : CustomEvent {
  static IsCurrencyEnoughEvent Create(float price, std::function<void()> haveEnoughCallback,
                                      std::function<void()> notHaveEnoughCallback) {
    return {{}, std::move(haveEnoughCallback), std::move(notHaveEnoughCallback), price};
  }

  std::function<void()> HaveEnoughCallback;
  std::function<void()> NotHaveEnoughCallback;
  float Price = 0;
};

}  // namespace Korvalo::Systems::Currency::Events
