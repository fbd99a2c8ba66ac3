/*
 * Finds the keys on either side of a time and joins them with a cubic Hermite segment.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Korvalo::Engine {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
  std::ranges::stable_sort(this->keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so `span` is above 0 even where keys share a time; the last of those counts,
  // which makes a step.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;

  const Key& before = *(after - 1);
  const float span = after->time - before.time;
  const float t = (time - before.time) / span;
  const float blend = t * t * (3 - 2 * t);
  const float bulge = t * (1 - t) * ((1 - t) * before.outSlope - t * after->inSlope);
  return before.value + (after->value - before.value) * blend + span * bulge;
}

}  // namespace Korvalo::Engine
