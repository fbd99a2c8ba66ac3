#pragma once

#include <limits>

#include "framework/core/systems/base_system.h"
#include "game/common/common_data.h"
#include "game/rewarded_buttons/offer_events.h"

namespace Korvalo::Papermint::Systems {

/// The factory's heartbeat. One looping call, late in the frame, drives every spawner, press and
/// slicer, so they cannot drift apart. It runs in every game state.
class BandSystem final : public BaseSystem<BandSystem> {
 public:
  int MoneyBandMaxCapacity() const { return moneyBandMaxCapacity; }
  /// The tick's period, in seconds of game time.
  float CurrentMoneyFlowDuration() const {
    return Engine::Required(commonData).MONEY_FLOW_DURATION / currentBandSpeedMultiplier;
  }

  /// Restarts the tick; the next one comes a full period later.
  void SetMoneyFlowSettings();
  /// For whoever has written MoneySpawnValue.
  void MoneySpawnValueChangeActionInvoke() { moneySpawnMoneyChangeAction.Invoke(); }
  /// How many bands the factory has. A saved count above that is lowered, now and at every resume.
  void SetBandLimit(int bandCount);

  /// The tick.
  Engine::CallbackList<> addItemAction;
  Engine::CallbackList<> moneySpawnMoneyChangeAction;

  int moneyBandMaxCapacity = 52;
  Engine::AssetRef<const CommonData> commonData;
  /// The open bands. Saved.
  int MoneyRollCount = 1;
  /// What a new sheet is worth. Saved.
  float MoneySpawnValue = 0;

 private:
  void DeclareSavedFields(SavedFields& fields) override;
  void PostLoad() override;
  void OnEnable() override;
  void OnFirstFrame() override;

  void OnRewardedSpeedOfferEnableEvent(const RewardedButtons::RewardedSpeedOfferEnableEvent&);
  void OnRewardedSpeedOfferDisableEvent(const RewardedButtons::RewardedSpeedOfferDisableEvent&);
  void SpawnAction() { addItemAction.Invoke(); }
  void LimitSavedFields();

  float currentBandSpeedMultiplier = 1;
  int bandLimit = std::numeric_limits<int>::max();
};

}  // namespace Korvalo::Papermint::Systems

namespace Korvalo::Papermint {

using Systems::BandSystem;

}  // namespace Korvalo::Papermint
