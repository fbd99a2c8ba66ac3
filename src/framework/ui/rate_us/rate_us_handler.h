#pragma once

#include <string_view>

#include "framework/core/save/save_system.h"
#include "framework/publishing/remote_configuration/remote_configuration_system.h"
#include "framework/ui/rate_us/rate_us_events.h"
#include "game/common/unlock_events.h"

namespace Korvalo::RateUs {

/// Asks the store for its review prompt at most twice in an installation's life: once at a number
/// of presses, and once on a given day. It hears of the day only if it is enabled before the
/// TimeSystem is.
class RateUsHandler final : public Engine::Component {
 public:
  /// Whether each trigger has fired, in this run or an earlier one.
  bool ShowRateUsUnlockMachine() const;
  bool ShowRateUsDay() const;

 private:
  static constexpr std::string_view showRateUsUnlockMachineKey = "ShowRateUsUnlockMachineKey";
  static constexpr std::string_view showRateUsDayKey = "ShowRateUsDayKey";

  void OnEnable() override;
  void OnUnlockPressMachineEvent(const Papermint::UnlockPressMachineEvent& event);
  void OnRateUsShowDayEvent(const RateUsShowDayEvent& event);
  void OnRequestRateUs(const RequestRateUsEvent& event);

  /// The trigger is spent even when the store then fails to show its prompt.
  void FireTrigger(std::string_view triggerKey);

  SystemRef<Systems::Publishing::RemoteConfigurationSystem> _remoteConfigurationSystem;
  SystemRef<Systems::Save::SaveSystem> _saveSystem;
};

}  // namespace Korvalo::RateUs
