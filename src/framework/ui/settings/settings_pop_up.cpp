/*
 * Connects the settings toggles and the privacy button to the systems behind them. Initialize
 * shows each system's switch on its toggle; from then on a change of the toggle calls the matching
 * method, which has the system flip its switch and logs the value returned. The privacy button
 * opens either a web page or a page from the game's content.
 */
#include "framework/ui/settings/settings_pop_up.h"

#include <cctype>

#include "engine/application/application.h"

namespace Korvalo::Settings {
namespace {

const char* Spelled(bool value) { return value ? "True" : "False"; }

std::string FileAddress(std::string_view path) {
  constexpr std::string_view plainMarks = "/-_.~";
  std::string address = "file://";
  for (const char c : path) {
    // std::isalnum is undefined for negative values, which a plain char may hold for bytes above
    // 127.
    const auto byte = static_cast<unsigned char>(c);
    const bool isPlain = std::isalnum(byte) || plainMarks.find(c) != std::string_view::npos;
    address += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return address;
}

}  // namespace

void SettingsPopUp::ChangeVibrationStatus() {
  const bool isOn = vibrationSystem->ChangeVibrationStatus();
  Engine::Log::Info("Vibraiton status changed to: {}", Spelled(isOn));
}

void SettingsPopUp::ChangeSoundStatus() {
  const bool isOn = soundSystem->ChangeSoundStatus();
  Engine::Log::Info("Music sound status changed to: {}", Spelled(isOn));
}

void SettingsPopUp::ChangeMusicStatus() {
  const bool isOn = musicSystem->ChangeMusicStatus();
  Engine::Log::Info("Music sound status changed to: {}", Spelled(isOn));
}

void SettingsPopUp::OpenPrivacyPolicy() const {
  const Engine::Services& services = App().GetServices();
  // The default `privacy.html` has no `://`, so it is resolved to a content path.
  const bool isShipped = privacyPolicyAddress.find("://") == std::string::npos;
  services.device->OpenPage(isShipped
                                ? FileAddress(services.content->FullPath(privacyPolicyAddress))
                                : privacyPolicyAddress);
}

void SettingsPopUp::Initialize() {
  GrowingPopUp::Initialize();
  Bind(*vibrationToggle, vibrationSystem->IsVibrationEnabled(),
       &SettingsPopUp::ChangeVibrationStatus);
  Bind(*soundToggle, soundSystem->IsSoundEnabled(), &SettingsPopUp::ChangeSoundStatus);
  Bind(*musicToggle, musicSystem->IsMusicEnabled(), &SettingsPopUp::ChangeMusicStatus);
  privacyPolicyButton->onClick.Add<&SettingsPopUp::OpenPrivacyPolicy>(*this);
}

void SettingsPopUp::Bind(Engine::Toggle& toggle, bool isOn, void (SettingsPopUp::*change)()) {
  // The value is set before the listener is added, so this call cannot flip the switch through it.
  toggle.SetIsOn(isOn);
  toggle.onValueChanged.Add(*this, [this, change](bool /*shown*/) { (this->*change)(); });
}

}  // namespace Korvalo::Settings
