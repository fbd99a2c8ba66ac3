#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace Korvalo::Papermint {

/// A saved level or step may come from a version of the game that had other tables.
inline int NearestIndex(int index, std::span<const float> table) {
  return std::max(0, std::min(index, static_cast<int>(table.size()) - 1));
}

/// To the nearest whole number; halves go to the even neighbour.
inline float RoundedPercentage(float percent, float amount) {
  return std::nearbyint(percent * amount / 100);
}

/// Never free: a price that the discount would use up is 1.
inline float DiscountedPrice(float price, float percent) {
  const float discounted = price - RoundedPercentage(percent, price);
  return discounted > 0 ? discounted : 1;
}

}  // namespace Korvalo::Papermint
