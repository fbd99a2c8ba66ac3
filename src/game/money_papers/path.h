#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Korvalo::Papermint::MoneyPapers {

/// The way that a band's cut sheets fly.
class Path final : public Engine::Component {
 public:
  /// The waypoints' world positions, as they were at the first call.
  std::span<const Engine::Vec3> TweenPath();

  /// In flight order.
  std::vector<Engine::Handle<Engine::Transform>> transforms;

 private:
  std::vector<Engine::Vec3> tweenPath;
  bool initialized = false;
};

}  // namespace Korvalo::Papermint::MoneyPapers
