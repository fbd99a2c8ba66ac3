#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "framework/ui/haptics/vibration_system.h"
#include "framework/ui/music/music_system.h"
#include "framework/ui/pop_ups/base_pop_up.h"
#include "framework/ui/sound/sound_system.h"

namespace Korvalo::Settings {

/// Shows and flips the three switches, which belong to their systems. Each change of a toggle flips
/// its switch once, whatever the toggle shows.
class SettingsPopUp final : public Systems::PopUps::GrowingPopUp {
 public:
  void ChangeVibrationStatus();
  void ChangeSoundStatus();
  void ChangeMusicStatus();
  void OpenPrivacyPolicy() const;

  Engine::Handle<Engine::Toggle> vibrationToggle;
  Engine::Handle<Engine::Toggle> soundToggle;
  Engine::Handle<Engine::Toggle> musicToggle;
  Engine::Handle<Engine::Button> privacyPolicyButton;
  /// A web address, or the path of a page in the game's content.
  std::string privacyPolicyAddress = "privacy.html";

 private:
  void Initialize() override;

  void Bind(Engine::Toggle& toggle, bool isOn, void (SettingsPopUp::*change)());

  SystemRef<Systems::Vibration::VibrationSystem> vibrationSystem;
  SystemRef<Systems::Audio::SoundSystem> soundSystem;
  SystemRef<Systems::Audio::MusicSystem> musicSystem;
};

}  // namespace Korvalo::Settings
