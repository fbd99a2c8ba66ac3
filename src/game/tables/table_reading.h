#pragma once

#include <string_view>
#include <vector>

#include "engine/data/data_reader.h"

namespace Korvalo::Papermint {

/// None may be negative.
std::vector<float> ReadPrices(const Engine::DataReader& list);

/// For two lists of a table that have an entry for each level: as long as each other, and not
/// empty.
void CheckLevelLists(const Engine::DataReader& table, std::string_view first,
                     std::string_view second);

}  // namespace Korvalo::Papermint
