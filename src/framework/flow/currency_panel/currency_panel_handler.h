#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/ui/graphic.h"
#include "framework/flow/currency/currency_data.h"
#include "framework/flow/currency/currency_events.h"

namespace Korvalo::Systems::Currency {

/// The counter of one currency. It follows the currency's notices rather than its stored amount, so
/// that a change that comes with flying icons shows only when they arrive.
class CurrencyPanelHandler final : public Engine::Component {
 public:
  /// Counts the shown amount up by `change` over a second. The stored amount is not touched.
  void CountUp(double change);

  Engine::AssetRef<CurrencyData> currencyData;
  Engine::Handle<Engine::Text> currencyText;
  Engine::Handle<Engine::Image> currencyImage;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnVisibleCurrencyUpdate(double currency, bool isInstant);
  void OnCurrencyUpdate(double currency);
  void OnCurrencyUpdateFlow(double currency, Engine::Vec3 from, std::function<void()> onComplete);
  static void OnReach(CurrencyData& data, std::optional<double> amount);
  void OnFlightEnded();
  void OnCurrencySpent(const Events::CurrencySpentEvent& event);
  void OnIsCurrencyEnoughEvent(const Events::IsCurrencyEnoughEvent& event);

  void ShowStoredAmount();
  Engine::Routine CurrencyUpdateRoutine(double targetCurrency);
  void EndCountUp();

  Engine::AssetRef<const Audio::Sound> sound;
  Engine::RoutineHandle currentRoutine;
  double shownCurrency = 0;
  double animatingCurrency = 0;  // What the running count-up will have added.
  int flightsUnderWay = 0;
  std::optional<std::int64_t> shownKey;  // Of the amount that the text reads.
};

}  // namespace Korvalo::Systems::Currency
