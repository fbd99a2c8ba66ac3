/*
 * Answers the system's event with a routine that waits until videos can be offered, then shows the
 * pop-up with a random delay drawn between 1 and 5.
 */
#include "game/offline_earning/offline_earning_panel.h"

#include "engine/application/application.h"
#include "framework/ui/pop_ups/pop_up_system.h"
#include "framework/ui/windows/window_extentions.h"
#include "game/offline_earning/offline_earning_pop_up.h"
#include "game/rewarded_buttons/rewarded_wait.h"

namespace Korvalo::Papermint::OfflineEarning {

void OfflineEarningPanel::OnEnable() {
  EventManager::RegisterWhileEnabled<&OfflineEarningPanel::OnShowOfflineEarningPopUp>(*this);
}

// The event's minutes go unused, since the pop-up asks the system for its payout when it is
// initialized.
void OfflineEarningPanel::OnShowOfflineEarningPopUp(const ShowOfflineEarningPopUpEvent& /*event*/) {
  StartRoutine(_ShowPopUp());
}

Engine::Routine OfflineEarningPanel::_ShowPopUp() {
  // The frame that this takes matters: the system settles the minutes after sending its event.
  co_await RewardedButtons::WaitUntilVideosCanBeOffered();
  const auto nestedWindowDelay = static_cast<float>(App().GetRandom().Between(1, 5));
  SystemRef<Korvalo::Systems::PopUps::PopUpSystem> popUps;
  IWindowExtentions::Show(popUps->ForceGet<OfflineEarningPopUp>(), nestedWindowDelay);
}

}  // namespace Korvalo::Papermint::OfflineEarning
