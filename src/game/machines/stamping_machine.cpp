/*
 * Builds each stroke as one tween sequence that raises pressAction when the handle is down.
 */
#include "game/machines/stamping_machine.h"

#include <algorithm>

#include "engine/tweens/tweener.h"

namespace Korvalo::Papermint::Machines {

void StampingMachine::PlayStroke(int ticks) {
  // In double precision: rounded up to a float, the stamp could land a frame after its tick.
  const double halfDuration = bandSystem->CurrentMoneyFlowDuration() * 0.5;
  const auto moveTo = [&](Engine::Vec3 position, Engine::Ease ease) {
    return Tweens().LocalMove(*handle, position, halfDuration * ticks).SetEase(ease);
  };
  // With a flow duration of 1 s, 1 tick rises for 0.5 s and lands at 1 s, while 2 ticks land at 1
  // s and are up again at 2 s.
  const bool startsDown = ticks % 2 == 1;

  handle->SetLocalPosition(RestPose(ticks));
  const Engine::Sequence stroke = Tweens().NewSequence(*this);
  if (startsDown) stroke.Append(moveTo(handleUpPos, upEase));
  stroke.Append(moveTo(handleDownPos, downEase)).AppendCallback([this] { InvokePressAction(); });
  if (!startsDown) stroke.Append(moveTo(handleUpPos, upEase));
}

std::size_t StampingMachine::OpenBandsAmong(std::size_t parts) const {
  // A negative count becomes 0 first, as the unsigned type would turn it into a huge one.
  return std::min<std::size_t>(parts, std::max(0, bandSystem->MoneyRollCount));
}

}  // namespace Korvalo::Papermint::Machines
