#pragma once

#include "engine/ui/graphic.h"
#include "framework/flow/currency/currency_system.h"
#include "framework/ui/pop_ups/base_pop_up.h"

namespace Korvalo::Papermint::OfflineEarning {

/// Offers the payout for the time away, as it is or five-fold after a video. It pays at most once,
/// and nothing when it is closed by its background.
class OfflineEarningPopUp final : public Korvalo::Systems::PopUps::GrowingPopUp {
 public:
  Engine::Handle<Engine::Text> earnValueText;
  Engine::Handle<Engine::Text> claimButtonText;

  float Amount() const { return amount; }

  void _ClaimButton();
  void _RewardClaimButton();

 private:
  static constexpr float rewardMultiplier = 5;

  void Initialize() override;

  void OnCompletedCallback();
  void ClaimOfflineEarn(float payout);

  CurrencyRef gold;
  float amount = 500;
  bool isClaimed = false;
};

}  // namespace Korvalo::Papermint::OfflineEarning
