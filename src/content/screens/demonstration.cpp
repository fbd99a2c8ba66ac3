/*
 * Builds a window with nine keys: seven try a vibration each, one is for a sound and one restarts
 * the level. BuildDemonstration lays out the shade, the card and the keys, and ties the keys to
 * components on the window or on the key itself.
 */
#include "content/screens/demonstration.h"

#include "content/palette.h"
#include "framework/ui/haptics/vibration_deneme.h"
#include "framework/ui/sound/sound_component.h"
#include "framework/ui/sound/ui_sound_component.h"
#include "framework/ui/widgets/level_widgets.h"
#include "framework/ui/windows/example.h"

namespace Korvalo::Content::Screens {
namespace {

using Systems::Vibration::VibrationDeneme;
using Systems::Windows::WindowsTest;

void BuildDemonstration(WindowsTest& window, const WidgetKit& kit) {
  MakeCanvas(window.Owner(), Depth::StateWindow);
  AddShade(window.Owner(), "Shade");
  auto& card = kit.AddCard(AddSafeArea(window.Owner()), {480, 360}, "Try it out");

  int count = 0;
  // Places the keys in rows of three, in the order of the calls. The first, at count 0, gets cell
  // (-1, 1) and so position (-148, -96); the fifth, at count 4, gets (0, 2) and so (0, -192). A
  // tenth would come at -384, beyond the card's height of 360.
  const auto addKey = [&](const std::string& caption) -> Engine::Button& {
    const Engine::Vec2 cell(count % 3 - 1, count / 3 + 1);
    ++count;
    const Layout place = Layout::At(Anchor::top, cell * Engine::Vec2(148, -96), {140, 84});
    return kit.AddTextButton(card, "Try" + caption, place, Colors::mint, caption);
  };

  auto& haptics = window.Owner().Add<VibrationDeneme>();
  OnClick<&VibrationDeneme::_Light>(addKey("Light"), haptics);
  OnClick<&VibrationDeneme::_Medium>(addKey("Medium"), haptics);
  OnClick<&VibrationDeneme::_Heavy>(addKey("Heavy"), haptics);
  OnClick<&VibrationDeneme::_Success>(addKey("Success"), haptics);
  OnClick<&VibrationDeneme::_Warning>(addKey("Warning"), haptics);
  OnClick<&VibrationDeneme::_Failure>(addKey("Failure"), haptics);
  OnClick<&VibrationDeneme::_Selection>(addKey("Select"), haptics);

  // No OnClick is bound for this key; SoundClickDeneme stands on its object beside the
  // SoundComponent that holds the sound.
  Engine::SceneObject& cash = addKey("Cash").Owner();
  cash.Add<Systems::Audio::SoundComponent>().sounds = {kit.sounds.cash};
  cash.Add<Systems::Audio::SoundClickDeneme>();

  Engine::Button& restart = addKey("Restart");
  // The restart component lives on the key's own object, whereas the seven vibration keys share
  // one component on the window.
  OnClick<&UI::RestartButton::_RestartLevel>(restart, restart.Owner().Add<UI::RestartButton>());
}

}  // namespace

Engine::TemplateRef DemonstrationWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<WindowsTest>("DemonstrationWindow", BuildDemonstration);
}

}  // namespace Korvalo::Content::Screens
