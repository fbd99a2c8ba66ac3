/*
 * Sends haptic presets to the platform service behind two gates: device support, read in
 * Initialize, and the player's saved switch. TriggerHaptic adds a minimum gap on top, which the
 * named triggers skip.
 */
#include "framework/ui/haptics/vibration_system.h"

#include "engine/application/application.h"

namespace Korvalo::Systems::Vibration {
namespace {

constexpr double shortestGap = 0.05;  // Seconds of game time.

struct RateLimit {
  double lastHapticTime = 0;
};

}  // namespace

bool VibrationSystem::IsHapticsSupported() const {
  return App().GetServices().haptics->IsSupported();
}

void VibrationSystem::TriggerHapticIfEnabled(Preset preset) const {
  if (isSupported && isVibrationEnabled) App().GetServices().haptics->Play(preset);
}

// After a pulse at 10.00, a request at 10.04 is dropped and one at 10.06 goes through. Only this
// method moves the time stamp, so pulses from the other triggers do not hold it back.
void VibrationSystem::TriggerHaptic(Preset preset) const {
  double& lastHapticTime = Engine::PerRun<RateLimit>().lastHapticTime;
  if (!isVibrationEnabled || GetTime().Game() - lastHapticTime <= shortestGap) return;
  TriggerHapticIfEnabled(preset);
  lastHapticTime = GetTime().Game();
}

bool VibrationSystem::ChangeVibrationStatus() {
  // Flipped before the pulse is requested, so switching off stays silent.
  isVibrationEnabled = !isVibrationEnabled;
  EventManager::Send(VibrationChangeEvent::Create(isVibrationEnabled));
  TriggerMedium();
  return isVibrationEnabled;
}

void VibrationSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Vibration.IsVibrationEnabled", isVibrationEnabled);
}

}  // namespace Korvalo::Systems::Vibration
