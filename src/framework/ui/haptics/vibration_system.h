#pragma once

#include "engine/services/haptics.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::Vibration {

struct VibrationChangeEvent : CustomEvent {
  static VibrationChangeEvent Create(bool vibrationStatus) { return {{}, vibrationStatus}; }

  bool VibrationStatus = false;
};

/// Plays haptic patterns while its saved switch is on and the device supports them.
class VibrationSystem final : public BaseSystem<VibrationSystem> {
 public:
  using Preset = Engine::HapticPreset;

  bool IsHapticsSupported() const;
  void TriggerHapticIfEnabled(Preset preset) const;
  /// Drops a request that follows the last one too closely.
  void TriggerHaptic(Preset preset) const;

  void TriggerSelection() const { TriggerHapticIfEnabled(Preset::Selection); }
  void TriggerSuccess() const { TriggerHapticIfEnabled(Preset::Success); }
  void TriggerWarning() const { TriggerHapticIfEnabled(Preset::Warning); }
  void TriggerFailure() const { TriggerHapticIfEnabled(Preset::Failure); }
  void TriggerLight() const { TriggerHapticIfEnabled(Preset::LightImpact); }
  void TriggerMedium() const { TriggerHapticIfEnabled(Preset::MediumImpact); }
  void TriggerHeavy() const { TriggerHapticIfEnabled(Preset::HeavyImpact); }

  /// Returns the new value. Switching on answers with a pulse.
  bool ChangeVibrationStatus();
  bool IsVibrationEnabled() const { return isVibrationEnabled; }
  /// Sends no event.
  void SetIsVibrationEnabled(bool value) { isVibrationEnabled = value; }

 private:
  void DeclareSavedFields(SavedFields& fields) override;
  void SetDefaults() override { isVibrationEnabled = false; }
  void Initialize() override { isSupported = IsHapticsSupported(); }

  bool isVibrationEnabled = true;
  bool isSupported = false;
};

}  // namespace Korvalo::Systems::Vibration
