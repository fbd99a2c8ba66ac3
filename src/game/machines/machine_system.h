/*
 * Keeps three purchase counters, which change only through unlock events and are read through
 * float getters. The income multiplier follows the offer events in the same way, but is not saved.
 */
#pragma once

#include "framework/core/systems/base_system.h"
#include "framework/publishing/events/machine_events.h"
#include "game/rewarded_buttons/offer_events.h"

namespace Korvalo::Papermint::Systems {

/// Counts the player's purchases and holds the multiplier of every credit.
class MachineSystem final : public BaseSystem<MachineSystem> {
 public:
  // Counted as int and converted only on reading, since a float cannot hold every whole number
  // above 16,777,216 and adding one there could have no effect.
  float OpenedPressMachineCount() const { return static_cast<float>(openedPressMachineCount); }
  float OpenedPrintMachineCount() const { return static_cast<float>(openedPrintMachineCount); }
  float OpenedBandCount() const { return static_cast<float>(openedBandCount); }
  /// 2 while the income offer runs, else 1.
  float IncomeOfferMultiplier() const { return incomeOfferMultiplier; }

 private:
  void DeclareSavedFields(SavedFields& fields) override;
  void OnEnable() override;

  void OnUnlockMachineEvent(const UnlockMachineEvent& event);
  void OnRewardedIncomeOfferEnableEvent(const RewardedButtons::RewardedIncomeOfferEnableEvent&);
  void OnRewardedIncomeOfferDisableEvent(const RewardedButtons::RewardedIncomeOfferDisableEvent&);

  int openedPressMachineCount = 0;
  int openedPrintMachineCount = 0;
  int openedBandCount = 0;
  // Starts at 1 in each new instance, until an enable event arrives.
  float incomeOfferMultiplier = 1;
};

}  // namespace Korvalo::Papermint::Systems

namespace Korvalo::Papermint {

using Systems::MachineSystem;

}  // namespace Korvalo::Papermint
