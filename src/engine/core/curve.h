#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace Korvalo::Engine {

/// An authored curve: cubic between its keys, flat before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}
  explicit Curve(std::vector<Key> keys);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  std::span<const Key> Keys() const { return keys; }
  /// The time of the last key.
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Key> keys;  // By time.
};

}  // namespace Korvalo::Engine
