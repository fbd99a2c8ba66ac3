/*
 * Finds currencies by key in a list that may have empty entries.
 */
#include "framework/flow/currency/currency_system.h"

#include "framework/core/constants/korva_constants.h"

namespace Korvalo::Systems::Currency {

CurrencyData* CurrencySystem::GetCurrency(std::string_view key) const {
  for (const auto& currency : currencyScriptables) {
    if (currency && currency->Key() == key) return currency.get();
  }
  return nullptr;
}

void CurrencyRef::Fetch() const {
  // Without a match the reference stays empty, so its next use searches again.
  currency = SystemRef<CurrencySystem>()->GetCurrency(KorvaConstants::CURRENCY_KEY);
}

}  // namespace Korvalo::Systems::Currency
