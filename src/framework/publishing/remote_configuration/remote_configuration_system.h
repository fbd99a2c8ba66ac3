#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::Publishing {

/// The values that the publisher can tune without a new build. FrameworkSystem fills them once at
/// start-up, unchecked; read them at the moment of use. Durations are seconds of game time.
class RemoteConfigurationSystem final : public BaseSystem<RemoteConfigurationSystem> {
 public:
  int interstitialFrequency = 120;
  int interstitialFrequencyFirstTime = 180;

  // An offer opens when either of its conditions holds; 0 switches a condition off.
  int speedOfferButtonEnableDuration = 0;
  int incomeOfferButtonEnableDuration = 0;
  int speedOfferButtonEnableMachineCount = 0;
  int incomeOfferButtonEnableMachineCount = 0;

  int rateUsTargetOpenedPressMachineCount = 3;
  int rateUsTargetOpenedDay = 1;  // Calendar days after the first start.

  /// `defaultValue` for any text that does not hold a T. The caller includes nlohmann/json.hpp.
  template <class T, class Json = nlohmann::json>
  static T TryGetJson(std::string_view json, T defaultValue) {
    try {
      return Json::parse(json).template get<T>();
    } catch (...) {
      return defaultValue;
    }
  }
};

}  // namespace Korvalo::Systems::Publishing
