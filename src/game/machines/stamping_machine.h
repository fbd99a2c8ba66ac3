#pragma once

#include "engine/core/easing.h"
#include "game/bands/band_system.h"

namespace Korvalo::Papermint::Machines {

/// What presses and slice machines share: a handle that goes up and down in step with the tick.
class StampingMachine : public Engine::Component {
 public:
  /// The moment at which the handle lands.
  Engine::CallbackList<> pressAction;

  Engine::Handle<Engine::Transform> handle;
  Engine::Vec3 handleUpPos{0};  // Both local.
  Engine::Vec3 handleDownPos{0};
  Engine::Ease downEase = Engine::Ease::OutQuad;
  Engine::Ease upEase = Engine::Ease::OutQuad;

 protected:
  /// Call it on a tick. An odd stroke lands at its end and an even one in its middle, so either
  /// lands on a tick, when every sheet sits on its slot.
  void PlayStroke(int ticks);
  /// Where a stroke of that length starts and ends.
  Engine::Vec3 RestPose(int ticks) const { return ticks % 2 == 1 ? handleDownPos : handleUpPos; }
  /// How many of a machine's parts, one for each band, stand over an open band.
  std::size_t OpenBandsAmong(std::size_t parts) const;

  SystemRef<BandSystem> bandSystem;

 private:
  void InvokePressAction() { pressAction.Invoke(); }
};

}  // namespace Korvalo::Papermint::Machines
