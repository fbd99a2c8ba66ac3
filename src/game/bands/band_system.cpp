/*
 * Runs one looping delayed call that invokes addItemAction, and rebuilds that loop whenever the
 * speed offer starts or ends. It also holds the saved band count and sheet value, which it limits
 * after loading and again when the number of bands becomes known.
 */
#include "game/bands/band_system.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens/tweener.h"

namespace Korvalo::Papermint::Systems {
namespace {

// Every sheet on every band starts a tween on every tick.
constexpr int tweenCapacity = 1562;
constexpr int sequenceCapacity = 100;
constexpr float offerSpeedMultiplier = 2;

}  // namespace

void BandSystem::SetMoneyFlowSettings() {
  // Without this, each restart would leave the earlier loop ticking beside the new one. The delay
  // is read once as the loop is built, so a change of multiplier needs a restart: 0.4 seconds
  // becomes 0.2 during the offer.
  Tweens().Kill(*this);
  Tweens()
      .DelayedCall(*this, CurrentMoneyFlowDuration(), [this] { SpawnAction(); })
      .SetLoops(Engine::Tween::forever)
      .SetLate();
}

void BandSystem::SetBandLimit(int bandCount) {
  // At least 1, even for an empty factory, because std::clamp needs a lower bound no greater than
  // the upper.
  bandLimit = std::max(1, bandCount);
  LimitSavedFields();
}

void BandSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.BandSystem.MoneyRollCount", MoneyRollCount);
  fields.SavedAs("Korva.BandSystem.MoneySpawnValue", MoneySpawnValue);
}

void BandSystem::PostLoad() { LimitSavedFields(); }

void BandSystem::OnEnable() {
  currentBandSpeedMultiplier = 1;
  EventManager::RegisterWhileEnabled<&BandSystem::OnRewardedSpeedOfferEnableEvent,
                                     &BandSystem::OnRewardedSpeedOfferDisableEvent>(*this);
}

void BandSystem::OnFirstFrame() {
  Tweens().Reserve(tweenCapacity, sequenceCapacity);
  SetMoneyFlowSettings();
}

void BandSystem::OnRewardedSpeedOfferEnableEvent(
    const RewardedButtons::RewardedSpeedOfferEnableEvent&) {
  currentBandSpeedMultiplier = offerSpeedMultiplier;
  SetMoneyFlowSettings();
}

void BandSystem::OnRewardedSpeedOfferDisableEvent(
    const RewardedButtons::RewardedSpeedOfferDisableEvent&) {
  currentBandSpeedMultiplier = 1;
  SetMoneyFlowSettings();
}

void BandSystem::LimitSavedFields() {
  MoneyRollCount = std::clamp(MoneyRollCount, 1, bandLimit);
  // NaN < 0 is false, so the finite test has to catch NaN.
  if (!std::isfinite(MoneySpawnValue) || MoneySpawnValue < 0) MoneySpawnValue = 0;
}

}  // namespace Korvalo::Papermint::Systems
