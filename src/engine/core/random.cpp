#include "engine/core/random.h"

#include <cassert>
#include <cmath>

namespace Korvalo::Engine {

int Random::Between(int min, int max) {
  assert(min <= max);
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min) + 1;
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Between(float min, float max) {
  constexpr int steps = 1 << 24;  // As many as a float can tell apart.
  return std::lerp(min, max, static_cast<float>(Between(0, steps)) / steps);
}

std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

}  // namespace Korvalo::Engine
