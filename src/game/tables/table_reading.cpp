/*
 * Shared checks for price and level lists, each made on the reader of the entry or list at fault.
 */
#include "game/tables/table_reading.h"

#include <fmt/core.h>

namespace Korvalo::Papermint {

std::vector<float> ReadPrices(const Engine::DataReader& list) {
  std::vector<float> prices;
  for (const Engine::DataReader& item : list.Items()) {
    // emplace_back returns the stored price, so it is converted once and tested in place; 0
    // passes.
    item.Check(prices.emplace_back(item.As<float>()) >= 0, "must not be negative");
  }
  return prices;
}

void CheckLevelLists(const Engine::DataReader& table, std::string_view first,
                     std::string_view second) {
  const std::size_t levels = table[first].Items().size();
  table[first].Check(levels > 0, "must not be empty");
  table[second].Check(table[second].Items().size() == levels,
                      fmt::format("must be as long as {}, which has {} entries", first, levels));
}

}  // namespace Korvalo::Papermint
