#pragma once

#include "game/rewarded_buttons/rewarded_offer_button.h"

namespace Korvalo::Papermint::RewardedButtons {

/// Opens the two offers once the game is being played and a video is ready.
class RewardedPanel final : public Engine::Component {
 public:
  Engine::Handle<RewardedOfferButton> rewardedSpeedOfferButton;
  Engine::Handle<RewardedOfferButton> rewardedIncomeOfferButton;

 private:
  void OnEnable() override { StartRoutine(_OpenButtons()); }
  Engine::Routine _OpenButtons();
};

}  // namespace Korvalo::Papermint::RewardedButtons
