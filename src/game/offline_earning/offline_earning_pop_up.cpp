/*
 * Takes the payout from the system once, shows it, and credits it through ClaimOfflineEarn, where
 * the plain claim and the completed video meet.
 */
#include "game/offline_earning/offline_earning_pop_up.h"

#include "engine/application/application.h"
#include "framework/core/numbers/abbreviation.h"
#include "framework/publishing/events/advert_events.h"
#include "game/offline_earning/offline_earning_system.h"

namespace Korvalo::Papermint::OfflineEarning {

namespace FloatExtentions = Utility::Extentions::FloatExtentions;

void OfflineEarningPopUp::Initialize() {
  GrowingPopUp::Initialize();
  // Kept for the pop-up's life, so the sum shown is the sum paid even if the income changes
  // meanwhile.
  amount = SystemRef<OfflineEarningSystem>()->GetEarningValue();
  earnValueText->text = FloatExtentions::AbbrivateNum(amount);
  claimButtonText->text = "GET ONLY $" + earnValueText->text;
}

void OfflineEarningPopUp::_ClaimButton() { ClaimOfflineEarn(amount); }

void OfflineEarningPopUp::_RewardClaimButton() {
  if (isClaimed) return;
  if (App().Options().isEditor) OnCompletedCallback();
  EventManager::Send(
      ShowRewardedVideoEvent::Create(Engine::WhileAlive(*this, [this] { OnCompletedCallback(); })));
}

void OfflineEarningPopUp::OnCompletedCallback() { ClaimOfflineEarn(rewardMultiplier * amount); }

void OfflineEarningPopUp::ClaimOfflineEarn(float payout) {
  // The flag is set before the credit, so a video that completes after a plain claim pays nothing
  // more.
  if (std::exchange(isClaimed, true)) return;
  gold->AddCurrency(payout, false);
  OnBackgroundTap();
}

}  // namespace Korvalo::Papermint::OfflineEarning
