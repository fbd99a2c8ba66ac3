/*
 * Lets buttons try out the haptic patterns by hand. The handlers still pass VibrationSystem's
 * switch and support checks, so a button can be silent, but none is rate limited, so quick taps
 * are not dropped.
 */
#pragma once

#include "framework/ui/haptics/vibration_system.h"

namespace Korvalo::Systems::Vibration {

/// A demonstration: one button handler for each preset.
class VibrationDeneme final : public Engine::Component {
 public:
  void _Failure() { vibrationSystem->TriggerFailure(); }
  void _Heavy() { vibrationSystem->TriggerHeavy(); }
  void _Light() { vibrationSystem->TriggerLight(); }
  void _Selection() { vibrationSystem->TriggerSelection(); }
  void _Medium() { vibrationSystem->TriggerMedium(); }
  void _Success() { vibrationSystem->TriggerSuccess(); }
  void _Warning() { vibrationSystem->TriggerWarning(); }

 private:
  SystemRef<VibrationSystem> vibrationSystem;
};

}  // namespace Korvalo::Systems::Vibration
