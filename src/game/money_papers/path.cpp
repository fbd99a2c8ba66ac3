/*
 * Fills the position list once and never again, so later calls return the same points without
 * reading the waypoints.
 */
#include "game/money_papers/path.h"

namespace Korvalo::Papermint::MoneyPapers {

std::span<const Engine::Vec3> Path::TweenPath() {
  if (!std::exchange(initialized, true)) {
    for (const auto& waypoint : transforms) tweenPath.push_back(waypoint->Position());
  }
  return tweenPath;
}

}  // namespace Korvalo::Papermint::MoneyPapers
