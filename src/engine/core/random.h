#pragma once

#include <cstdint>

namespace Korvalo::Engine {

/// SplitMix64. The standard distributions differ between libraries; this gives the same run for
/// the same seed everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// Both ends are included.
  int Between(int min, int max);
  float Between(float min, float max);
  bool CoinFlip() { return Between(0, 1) == 1; }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

}  // namespace Korvalo::Engine
