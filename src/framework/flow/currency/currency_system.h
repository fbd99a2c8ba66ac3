#pragma once

#include <string_view>
#include <vector>

#include "framework/core/systems/base_system.h"
#include "framework/flow/currency/currency_data.h"

namespace Korvalo::Systems::Currency {

class CurrencySystem final : public BaseSystem<CurrencySystem> {
 public:
  /// The first currency of exactly that key, or none.
  CurrencyData* GetCurrency(std::string_view key) const;

  std::vector<Engine::AssetRef<CurrencyData>> currencyScriptables;
};

/// The game's currency, fetched on first use. Throws MissingReference when it is not listed.
class CurrencyRef {
 public:
  CurrencyData& operator*() const {
    if (!currency) Fetch();
    return *currency;
  }
  CurrencyData* operator->() const { return &**this; }

 private:
  void Fetch() const;

  mutable Engine::Handle<CurrencyData> currency;
};

}  // namespace Korvalo::Systems::Currency

namespace Korvalo {

using Systems::Currency::CurrencyRef;
using Systems::Currency::CurrencySystem;

}  // namespace Korvalo
