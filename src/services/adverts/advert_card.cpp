/*
 * Builds the card's object tree once, then reuses it for each showing. Show resets the state and
 * activates the root; OnFrame moves the bar and the countdown until the Skip or Close button calls
 * End, which stores the outcome and deactivates the root. Enabling and disabling freeze and
 * release game time, so the countdown runs on real time instead.
 */
#include "services/adverts/advert_card.h"

#include <algorithm>
#include <cmath>

#include "engine/application/application.h"
#include "engine/ui/pointer_system.h"
#include "services/adverts/advert_look.h"

namespace Korvalo::Local {
namespace {

using Engine::Layout;
using namespace AdvertLook;

/// In the corner, where a second tap on the button that asked for the video is unlikely to land.
Engine::Button& AddCornerButton(Engine::SceneObject& panel, std::string name, std::string label,
                                Engine::Color color) {
  const Layout corner = Layout::At(Engine::Anchor::topRight, {-84, -56}, {132, 76});
  Engine::Button& button = AddButton(panel, std::move(name), corner, RoundedBox(22), color);
  AddLabel(button.Owner(), "Label", Layout::Stretched(8), std::move(label), {26, paper});
  return button;
}

}  // namespace

AdvertCard& AdvertCard::Build(Engine::SceneObject& parent) {
  Engine::SceneObject& root = parent.AddChild("AdvertCard");
  root.SetActive(false);
  // A square, so that the panel is as large in landscape as in portrait.
  MakeScreenCanvas(root, cardSortingOrder).referenceResolution = {540, 540};
  AddImage(root, "Backdrop", Layout::Stretched(), nullptr, night);
  Engine::SceneObject& panel =
      AddImage(root, "Panel", Layout::Centered({476, 492}), RoundedBox(36), paper).Owner();

  auto& card = root.Add<AdvertCard>();
  card.BuildHeader(panel);
  card.BuildBody(panel);
  return card;
}

void AdvertCard::BuildHeader(Engine::SceneObject& panel) {
  const Layout corner = Layout::At(Engine::Anchor::topLeft, {136, -56}, {224, 44});
  Engine::SceneObject& badge = AddImage(panel, "Badge", corner, RoundedBox(20), yellow).Owner();
  AddLabel(badge, "Label", Layout::Stretched(6), "PLACEHOLDER AD", {20, night});

  // The two share one corner, which works because ShowProgress never leaves both active.
  skipButton = AddCornerButton(panel, "AdSkip", "Skip", dusk);
  closeButton = AddCornerButton(panel, "AdClose", "Close", green);
}

void AdvertCard::BuildBody(Engine::SceneObject& panel) {
  AddImage(panel, "Picture", Layout::Centered({300, 200}, {0, 48}), Television());
  title = AddLabel(panel, "Title", Layout::Centered({420, 48}, {0, -84}), "", {34, night});
  AddLabel(panel, "Caption", Layout::Centered({420, 30}, {0, -124}),
           "A real advert will appear here.", {20, dusk});

  const Engine::SpriteRef bar = RoundedBox(6);
  Engine::SceneObject& track =
      AddImage(panel, "Track", Layout::Centered({396, 16}, {0, -168}), bar, haze).Owner();
  progress = AddImage(track, "Progress", Layout::Stretched(), bar, purple);
  progress->fill = Engine::FillMethod::Horizontal;
  countdown = AddLabel(panel, "Countdown", Layout::Centered({420, 36}, {0, -204}), "", {24, night});
}

// The script holds views, so its texts must outlive the showing. Its seconds must be above zero,
// since the bar's fill is divided by them.
void AdvertCard::Show(const AdvertScript& newScript) {
  script = newScript;
  shownAt = GetTime().Real();
  // Forces ShowProgress to write the text and set the buttons. Without it, a 3-second advert shown
  // after one skipped with 3 on display would keep the old words and the Skip button.
  secondsOnDisplay.reset();
  // A result left from the last showing would end the wait in LocalAdverts::Play at once.
  outcome.reset();
  title->text = script.title;
  // Comes before activation, so the card does not appear with the last showing's countdown or
  // buttons.
  ShowProgress();
  Owner().SetActive(true);
}

void AdvertCard::OnEnable() {
  ListenWhileEnabled<&AdvertCard::Skip>(*this, skipButton->onClick);
  ListenWhileEnabled<&AdvertCard::Close>(*this, closeButton->onClick);
  App().GetTime().SetFrozen(true);
  // A finger that is already down must not go on panning, or buy something, behind the card.
  App().Pointers().CancelAll();
}

void AdvertCard::OnDisable() { App().GetTime().SetFrozen(false); }

void AdvertCard::OnFrame() { ShowProgress(); }

void AdvertCard::ShowProgress() {
  // Capped, so that the bar stays full and the countdown stays at 0 however long the player takes
  // to close the card.
  const double elapsed = std::min(GetTime().Real() - shownAt, script.seconds);
  progress->fillAmount = static_cast<float>(elapsed / script.seconds);

  // Rounded up, so that 0 appears only at the end: of 5 seconds, 4.2 elapsed still shows 1. The
  // tolerance keeps a tiny rounding remainder from counting as another second.
  const int left = static_cast<int>(std::ceil(script.seconds - elapsed - Engine::Time::tolerance));
  // The bar moves in each frame, but the text and the buttons change only when the whole number
  // does.
  if (std::exchange(secondsOnDisplay, left) == left) return;
  const bool isOver = left == 0;
  countdown->text =
      isOver ? std::string(script.farewell) : fmt::format("{} {}", script.countdownLead, left);
  skipButton->Owner().SetActive(script.canBeSkipped && !isOver);
  closeButton->Owner().SetActive(isOver);
}

void AdvertCard::End(Engine::RewardedResult result) {
  outcome = result;
  Owner().SetActive(false);
}

}  // namespace Korvalo::Local
