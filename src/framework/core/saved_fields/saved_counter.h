#pragma once

#include <limits>

namespace Korvalo::Systems::Save {

/// Raises a saved counter by one, and answers its new value. A save may hold a counter at the top
/// of its range, where it then stays.
constexpr int CountOneMore(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
  return counter;
}

}  // namespace Korvalo::Systems::Save
