/*
 * Builds the settings card, with three toggle rows and a privacy policy button in a fourth. The
 * pop-up is handed the toggles and the button themselves. Each toggle row carries both of its
 * switch looks and a ToggleSound, which plays one sound for on and another for off.
 */
#include "content/screens/settings_pop_up.h"

#include "framework/ui/settings/settings_pop_up.h"
#include "framework/ui/sound/sound_system.h"

namespace Korvalo::Content::Screens {
namespace {

using Settings::SettingsPopUp;
using Systems::Audio::SoundType;

/// Sounds the toggle on its object. It starts to listen after the pop-up has, so that opening the
/// pop-up is silent and switching the sound on is heard.
class ToggleSound final : public Engine::Component {
 private:
  void OnFirstFrame() override {
    Owner().Require<Engine::Toggle>().onValueChanged.Add<&ToggleSound::OnValueChanged>(*this);
  }

  void OnValueChanged(bool isOn) {
    soundSystem->PlayUI(nullptr, {},
                        isOn ? SoundType::ToggleButtonEnabled : SoundType::ToggleButtonDisabled);
  }

  SystemRef<Systems::Audio::SoundSystem> soundSystem;
};

// Rows are 84 high at a pitch of 92, which leaves 8 between them. The index is a float so that a
// row can stand further off: 3.1 lies at -94 - 285.2 = -379.2, which leaves 17.2 above it.
Layout Row(float index) { return Layout::At(Anchor::top, {0, -94 - 92 * index}, {392, 84}); }

void AddHeading(Engine::SceneObject& row, Engine::SpriteRef icon, std::string name) {
  AddIcon(row, std::move(icon), 54, Anchor::left, {44, 0});
  Engine::AddLabel(row, "Name", Layout::Stretched({86, 0, 116, 0}), std::move(name),
                   DarkText(26, Engine::TextAlign::Left));
}

Engine::SceneObject& AddSwitch(Engine::SceneObject& row, const WidgetKit& kit, bool isOn) {
  const float side = isOn ? 1 : -1;
  const std::string state = isOn ? "ON" : "OFF";
  auto& track = kit.AddPill(row, state, Layout::At(Anchor::right, {-68, 0}, {104, 50}),
                            isOn ? Colors::deepMint : Colors::slate);
  // The knob and the word swap sides: on puts them at 27 and -19, off at -27 and 19.
  AddPicture(track, "Knob", Layout::Centered({40, 40}, {27 * side, 0}), kit.art.disc);
  Engine::AddLabel(track, "State", Layout::Centered({44, 30}, {-19 * side, 0}), state,
                   LightText(18));
  return track;
}

/// The whole row is the toggle.
Engine::Toggle& AddToggle(Engine::SceneObject& card, const WidgetKit& kit, float index,
                          const std::string& name, Engine::SpriteRef icon) {
  auto& row = kit.AddRow(card, name + "Toggle", Row(index));
  row.Require<Engine::Image>().raycastTarget = true;
  AddHeading(row, std::move(icon), name);

  auto& toggle = row.Add<Engine::Toggle>();
  toggle.pressedScale = 0.98F;
  // Both looks lie in the same place, one for each state of the toggle.
  toggle.onLook = AddSwitch(row, kit, true);
  toggle.offLook = AddSwitch(row, kit, false);
  // Has to share the object with the toggle, which it requires at its first frame.
  row.Add<ToggleSound>();
  return toggle;
}

void BuildSettings(SettingsPopUp& popUp, const WidgetKit& kit) {
  auto& card = kit.FramePopUp(popUp.Owner(), {440, 450}, "Settings");
  kit.AddCloseMark(card);
  popUp.vibrationToggle = AddToggle(card, kit, 0, "Vibration", kit.art.vibration);
  popUp.soundToggle = AddToggle(card, kit, 1, "Sound", kit.art.sound);
  popUp.musicToggle = AddToggle(card, kit, 2, "Music", kit.art.music);

  popUp.privacyPolicyButton = kit.AddBareButton(card, "PrivacyPolicy", Row(3.1F));
  AddHeading(kit.AddKey(popUp.privacyPolicyButton->Owner(), Colors::paleMint), kit.art.privacy,
             "Privacy Policy");
}

}  // namespace

Engine::TemplateRef SettingsPopUpTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<SettingsPopUp>("SettingsPopUp", BuildSettings);
}

}  // namespace Korvalo::Content::Screens
