/*
 * Keeps a currency's amount in the save dictionary and passes on its changes. Setting or adding
 * takes the old amount, writes the new one through Store, and hands the returned change either to
 * the visible-update listeners or to the flow handler. Reads and writes share one kept slot, which
 * StoredAmount renews when it no longer applies.
 */
#include "framework/flow/currency/currency_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <fmt/format.h>

#include "engine/data/asset_library.h"

namespace Korvalo::Systems::Currency {
namespace {

std::string ReadFormat(const Engine::DataReader& field) {
  auto format = field.As<std::string>();
  try {
    // A trial run finds a malformed format while the data is read, not when an amount is first
    // shown.
    std::ignore = fmt::format(fmt::runtime(format), "0");
  } catch (const fmt::format_error&) {
    field.Fail("must be a text with {0} in place of the amount");
  }
  return format;
}

// Caps what is read and what is written, so a sum that overflows to infinity is kept as this
// finite value.
constexpr double largestAmount = std::numeric_limits<double>::max();

}  // namespace

double CurrencyData::Currency() const {
  const Engine::Value* slot = StoredAmount();
  const double* kept = slot ? std::get_if<double>(slot) : nullptr;
  // Anything else is read as before, which reports a value of the wrong type.
  const double stored =
      kept ? *kept
           : saveSystem->Get<double>(SaveKey(), Engine::Required(commonData).START_CURRENCY);
  return stored > 0 ? std::min(stored, largestAmount) : 0;  // Also for NaN.
}

double CurrencyData::SetCurrency(double amount, bool isAnimated) {
  OnVisibleCurrencyUpdate.Invoke(Store(amount, Currency()), isAnimated);
  // Read again, so that a change made by a listener during the notice is included.
  return Currency();
}

// Every stamp pays, so the stored amount is read once for both the sum and the change.
double CurrencyData::AddCurrency(double amount, bool isAnimated) {
  const double old = Currency();
  OnVisibleCurrencyUpdate.Invoke(Store(old + amount, old), isAnimated);
  return Currency();
}

double CurrencyData::SetCurrency(double amount, Engine::Vec3 senderPos,
                                 std::function<void()> onComplete) {
  // Stored before the handler runs, so the money can be spent while its icons are still flying.
  const double change = Store(amount, Currency());
  // A copy, because the handler may replace itself.
  if (const auto flow = OnCurrencyUpdateFlow) flow(change, senderPos, std::move(onComplete));
  return Currency();
}

double CurrencyData::AddCurrency(double amount, Engine::Vec3 senderPos,
                                 std::function<void()> onComplete) {
  return SetCurrency(Currency() + amount, senderPos, std::move(onComplete));
}

void CurrencyData::Read(const Engine::DataReader& reader) {
  reader.Read("key", key);
  reader.ReadOptional("willAbbrivate", willAbbrivate);
  reader.ReadOptional("willFormat", willFormat);
  if (reader.Has("specialFormat")) specialFormat = ReadFormat(reader["specialFormat"]);
  reader.ReadOptional("willTrackFlow", willTrackFlow);
  reader.ReadOptional("currenyPerPoint", currenyPerPoint);
  reader.ReadOptional("maxAmount", maxAmount);
  Engine::AssetLibrary& assets = reader.Assets();
  if (reader.Has("icon")) icon = assets.LoadSprite(reader["icon"]);
  if (reader.Has("commonData")) {
    commonData = assets.Load<Papermint::CommonData>(reader["commonData"]);
  }
}

const std::string& CurrencyData::SaveKey() const {
  if (saveKey.empty()) saveKey = "Korva.Currency." + key;
  return saveKey;
}

double CurrencyData::Store(double amount, double old) {
  // NaN falls back to the old amount, which makes the change 0.
  const double wanted =
      std::isnan(amount) ? old : std::clamp(amount, -largestAmount, largestAmount);
  if (Engine::Value* slot = StoredAmount()) {
    *slot = std::max(wanted, 0.0);
  } else {
    saveSystem->Set(SaveKey(), std::max(wanted, 0.0));
  }
  // Measured before the floor at 0: with 30 stored, a spend of 50 stores 0 and returns -50.
  return wanted - old;
}

Engine::Value* CurrencyData::StoredAmount() const {
  Save::SaveSystem& system = *saveSystem;
  // An empty slot is looked up every time, because the first write through Set may have created it
  // since.
  if (!kept.value || kept.system.Get() != &system || kept.reading != system.Readings()) {
    kept = {system, system.Readings(), system.Slot(SaveKey())};
  }
  return kept.value;
}

}  // namespace Korvalo::Systems::Currency
