/*
 * Builds the pop-up that shows what was earned while the player was away, with one button to claim
 * it and another, marked with a video icon, to get five times as much. Both clicks go to
 * OfflineEarningPopUp, which also gets the labels for the amount and for the plain button's
 * caption, because both are built empty.
 */
#include "content/screens/offline_pop_up.h"

#include "game/offline_earning/offline_earning_pop_up.h"

namespace Korvalo::Content::Screens {
namespace {

using Papermint::OfflineEarning::OfflineEarningPopUp;

Engine::Text& AddAmount(Engine::SceneObject& card, const WidgetKit& kit) {
  auto& pill =
      kit.AddPill(card, "Earned", Layout::At(Anchor::top, {0, -322}, {300, 76}), Colors::ink);
  AddIcon(pill, kit.art.coin, 66, Anchor::left, {39, 0});
  // The coin reaches to 39 + 33 = 72, so the inset of 78 keeps the number 6 clear of it.
  return Engine::AddLabel(pill, "Amount", Layout::Stretched({78, 4, 30, 4}), "", LightText(44));
}

Engine::Button& AddFiveFoldButton(Engine::SceneObject& card, const WidgetKit& kit) {
  auto& button =
      kit.AddBareButton(card, "ClaimFiveFold", Layout::At(Anchor::bottom, {0, 164}, {360, 92}));
  auto& face = kit.AddKey(button.Owner(), Colors::violet);
  AddIcon(face, kit.art.video, 60, Anchor::center, {-84, 0});
  Engine::AddLabel(face, "Caption", Layout::Centered({170, 56}, {38, 0}), "GET ×5", LightText(38));
  return button;
}

void BuildOffline(OfflineEarningPopUp& popUp, const WidgetKit& kit) {
  auto& card = kit.FramePopUp(popUp.Owner(), {440, 596}, "Welcome back!");
  kit.AddEmblem(card, kit.art.income, 146);
  Engine::AddLabel(card, "Message", Layout::At(Anchor::top, {0, -260}, {400, 36}),
                   "While you were away you made", DarkText(23));
  popUp.earnValueText = AddAmount(card, kit);

  OnClick<&OfflineEarningPopUp::_RewardClaimButton>(AddFiveFoldButton(card, kit), popUp);
  auto& claim = kit.AddTextButton(card, "Claim", Layout::At(Anchor::bottom, {0, 70}, {360, 76}),
                                  Colors::mint, "");
  // AddTextButton returns the button, so its label has to be looked up among the children.
  popUp.claimButtonText = claim.Owner().GetInChildren<Engine::Text>();
  OnClick<&OfflineEarningPopUp::_ClaimButton>(claim, popUp);
}

}  // namespace

Engine::TemplateRef OfflinePopUpTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<OfflineEarningPopUp>("OfflineEarningPopUp", BuildOffline);
}

}  // namespace Korvalo::Content::Screens
