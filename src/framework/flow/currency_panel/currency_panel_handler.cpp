/*
 * Shows one currency as text and moves that text by the changes it is told of. A visible update
 * changes shownCurrency at once, while a flow update launches icons, whose arrival sends the
 * visible update. When the last flight ends on an active panel, the stored amount is shown again.
 * A count-up runs beside this over several frames and adds its change to shownCurrency only when
 * it ends or is stopped.
 */
#include "framework/flow/currency_panel/currency_panel_handler.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "framework/core/numbers/abbreviation.h"
#include "framework/core/numbers/decimal_text.h"
#include "framework/core/utility/string_extentions.h"
#include "framework/flow/currency_panel/currency_particle_flow.h"

namespace Korvalo::Systems::Currency {
namespace {

namespace Extentions = Utility::Extentions;
using Extentions::StringExtentions::IsBlank;

constexpr double countUpSeconds = 1;

std::string WholeNumber(double amount, bool isGrouped) {
  std::string digits = Extentions::DecimalText(amount, 0);
  // Works from the back, so an inserted comma does not shift the places still to come: 1234567
  // becomes 1234,567 and then 1,234,567. The index is signed, so it can drop below 0 for short
  // numbers and end the loop.
  for (auto end = std::ssize(digits) - 3; isGrouped && end > 0; end -= 3) {
    digits.insert(end, 1, ',');
  }
  return digits;
}

std::string Format(double amount, const CurrencyData& data) {
  std::string text = data.WillAbbrivate() ? Extentions::DoubleExtentions::AbbrivateNum(amount)
                                          : WholeNumber(amount, data.WillFormat());
  // Applied last, around the finished text: "{0} G" turns "1,234" into "1,234 G".
  return IsBlank(data.SpecialFormat()) ? text
                                       : fmt::format(fmt::runtime(data.SpecialFormat()), text);
}

}  // namespace

void CurrencyPanelHandler::OnEnable() {
  if (!currencyData || !currencyImage) throw Engine::MissingReference();
  // Taken before listening starts, so that the notices add to a total that came from the store.
  ShowStoredAmount();
  ListenWhileEnabled<&CurrencyPanelHandler::OnVisibleCurrencyUpdate>(
      *this, currencyData->OnVisibleCurrencyUpdate);
  if (currencyData->IconSprite()) currencyImage->sprite = currencyData->IconSprite();
  if (currencyData->WillTrackFlow()) {
    // The bound function keeps a plain pointer to this panel, so OnDisable has to clear it.
    currencyData->OnCurrencyUpdateFlow =
        std::bind_front(&CurrencyPanelHandler::OnCurrencyUpdateFlow, this);
  }
  if (currencyData->Sound()) sound = currencyData->Sound();
  EventManager::RegisterWhileEnabled<&CurrencyPanelHandler::OnCurrencySpent,
                                     &CurrencyPanelHandler::OnIsCurrencyEnoughEvent>(*this);
}

void CurrencyPanelHandler::OnDisable() {
  if (currencyData && currencyData->WillTrackFlow()) currencyData->OnCurrencyUpdateFlow = nullptr;
  EndCountUp();
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double currency, bool /*isInstant*/) {
  // A notice reports the whole spend, also the part that the stored amount could not cover.
  shownCurrency = std::max(0.0, shownCurrency + currency);
  OnCurrencyUpdate(shownCurrency);
}

void CurrencyPanelHandler::OnCurrencyUpdate(double currency) {
  // Most credits leave the counter reading as it did, and its text costs more than the credit.
  const auto key = currencyData->WillAbbrivate()
                       ? Extentions::DoubleExtentions::AbbreviationKey(currency)
                       : std::nullopt;
  // Without a key, as when abbreviation is off, this test fails and the text is written anew.
  if (key && key == shownKey) return;
  shownKey = key;
  currencyText->text = Format(currency, *currencyData);
}

void CurrencyPanelHandler::OnCurrencyUpdateFlow(double currency, Engine::Vec3 from,
                                                std::function<void()> onComplete) {
  // The flight may outlive the panel, and the other listeners still wait for their notice.
  auto onArrival = [panel = Engine::Handle<CurrencyPanelHandler>(this), data = currencyData,
                    onComplete = std::move(onComplete)](std::optional<double> amount) {
    // Logged rather than passed on, so that the notice and the flight count below are still
    // reached.
    if (onComplete) Engine::LogExceptions(onComplete);
    OnReach(*data, amount);
    // Comes after the notice, so that showing the stored amount has the last word over the sum of
    // notices.
    if (panel) panel->OnFlightEnded();
  };
  // Counted before the launch, because the arrival counts it down again.
  ++flightsUnderWay;
  CurrencyParticleFlow(0.7F, 1.2F, 0.05F, 10, currency)
      .MoveFromTo(currencyData->IconSprite(), from, currencyImage->GetRectTransform(), Owner(),
                  std::move(onArrival));
}

void CurrencyPanelHandler::OnReach(CurrencyData& data, std::optional<double> amount) {
  // A flight without an amount sends no notice.
  if (amount) data.OnVisibleCurrencyUpdate.Invoke(*amount, false);
}

void CurrencyPanelHandler::OnFlightEnded() {
  // The notices do not add up if money in flight was spent, or the panel was enabled anew.
  if (--flightsUnderWay == 0 && IsActiveAndEnabled()) ShowStoredAmount();
}

void CurrencyPanelHandler::OnCurrencySpent(const Events::CurrencySpentEvent& event) {
  currencyData->SetCurrency(currencyData->Currency() - event.Amount, false);
}

void CurrencyPanelHandler::OnIsCurrencyEnoughEvent(const Events::IsCurrencyEnoughEvent& event) {
  const auto& answer =
      currencyData->Covers(event.Price) ? event.HaveEnoughCallback : event.NotHaveEnoughCallback;
  if (answer) answer();
}

void CurrencyPanelHandler::ShowStoredAmount() {
  shownCurrency = currencyData->Currency();
  OnCurrencyUpdate(shownCurrency);
}

void CurrencyPanelHandler::CountUp(double change) {
  // Must come before the new change is set, because it books the old one in full. With 100 shown,
  // CountUp(20) followed midway by CountUp(30) jumps to 120 and then runs to 150.
  EndCountUp();
  animatingCurrency = change;
  currentRoutine = StartRoutine(CurrencyUpdateRoutine(change));
}

Engine::Routine CurrencyPanelHandler::CurrencyUpdateRoutine(double targetCurrency) {
  // shownCurrency keeps this value while the routine runs; only the text moves.
  const double from = shownCurrency;
  const double to = std::max(0.0, from + targetCurrency);
  for (double timer = 0; timer < countUpSeconds;) {
    timer += GetTime().Delta();
    OnCurrencyUpdate(
        Extentions::FloatExtentions::Lerp(static_cast<float>(timer / countUpSeconds), from, to));
    co_await Engine::NextFrame();
  }
  EndCountUp();
  OnCurrencyUpdate(shownCurrency);
}

void CurrencyPanelHandler::EndCountUp() {
  currentRoutine.Stop();
  // The exchange leaves 0 behind, so a second call adds nothing.
  shownCurrency = std::max(0.0, shownCurrency + std::exchange(animatingCurrency, 0));
}

}  // namespace Korvalo::Systems::Currency
