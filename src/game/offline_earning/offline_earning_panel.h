#pragma once

#include "engine/scene/component.h"
#include "game/offline_earning/offline_earning_events.h"

namespace Korvalo::Papermint::OfflineEarning {

/// Opens the OfflineEarningPopUp when the system has decided on a payout.
class OfflineEarningPanel final : public Engine::Component {
 private:
  void OnEnable() override;
  void OnShowOfflineEarningPopUp(const ShowOfflineEarningPopUpEvent& event);
  Engine::Routine _ShowPopUp();
};

}  // namespace Korvalo::Papermint::OfflineEarning
