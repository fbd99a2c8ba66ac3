/*
 * Enabling the panel starts one shared wait, and once it ends both buttons' routines start on the
 * panel and run side by side.
 */
#include "game/rewarded_buttons/rewarded_panel.h"

#include "game/rewarded_buttons/rewarded_wait.h"

namespace Korvalo::Papermint::RewardedButtons {

Engine::Routine RewardedPanel::_OpenButtons() {
  co_await WaitUntilVideosCanBeOffered();
  StartRoutine(rewardedSpeedOfferButton->_EnableOfferButton());
  StartRoutine(rewardedIncomeOfferButton->_EnableOfferButton());
}

}  // namespace Korvalo::Papermint::RewardedButtons
