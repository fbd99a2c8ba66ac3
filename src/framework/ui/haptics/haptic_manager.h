#pragma once

#include "framework/ui/haptics/vibration_system.h"

namespace Korvalo::Systems::Vibration {

/// Turns purchases and upgrades into pulses while it is enabled. Winning and failing have none.
class HapticManager final : public Engine::Component {
 private:
  void OnEnable() override;

  template <class Event, Engine::HapticPreset preset>
  void Pulse(const Event& /*event*/) {
    vibrationSystem->TriggerHapticIfEnabled(preset);
  }

  SystemRef<VibrationSystem> vibrationSystem;
};

}  // namespace Korvalo::Systems::Vibration
