/*
 * Builds two timed offers as buttons and hands them to the RewardedPanel on their bar. AddOffer
 * stacks each button from the bottom up, as key, unusable cover, captions and tag, so that the
 * cover dulls the key and leaves the words readable. The offer component gets the images and
 * texts, and a RunningLook beside it repaints the cover and the status icon when the offer's own
 * event arrives.
 */
#include "content/screens/offer_buttons.h"

#include "framework/core/save/saver.h"
#include "game/rewarded_buttons/offer_events.h"
#include "game/rewarded_buttons/rewarded_offer_button.h"
#include "game/rewarded_buttons/rewarded_panel.h"

namespace Korvalo::Content::Screens {
namespace {

using namespace Papermint::RewardedButtons;

/// A button is as unusable while its offer runs as before it is unlocked, but must not look locked.
/// Once an offer has begun, the button is never locked again.
template <class OfferBegan>
class RunningLook final : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> timeSpent;
  Engine::Handle<Engine::Image> timeLeft;
  Engine::Handle<Engine::Image> statusIcon;
  Engine::SpriteRef runningIcon;

 private:
  void OnEnable() override {
    // OfferBegan is the type of one offer's event, so the start of one offer leaves the other's
    // button as it is.
    EventManager::RegisterWhileEnabled<&RunningLook::OnOfferBegan>(*this);
  }

  void OnOfferBegan(const OfferBegan& /*event*/) {
    // Until now both pictures were slate, so the time left could not be told from the cover.
    // Nothing here sets the colours back.
    timeSpent->color = Colors::ink;
    timeLeft->color = Colors::deepMint;
    statusIcon->sprite = runningIcon;
  }
};

struct Offer {
  std::string name;
  std::string caption;
  Engine::SpriteRef icon;
  float x = 0;
};

/// Covers the key, below its captions.
void AddUnusableLook(RewardedOfferButton& offer, const WidgetKit& kit) {
  auto& cover =
      AddPicture(offer.Owner(), "Unusable", Layout::Stretched(), kit.art.key, Colors::slate)
          .Owner();
  // A child of the cover, so it shows only while the cover does.
  auto& timeLeft = AddPicture(cover, "TimeLeft", Layout::Stretched(), kit.art.key, Colors::slate);
  timeLeft.fill = Engine::FillMethod::Horizontal;
  offer.disableImage = cover;
  offer.fillDisableImage = timeLeft;
}

void AddCaptions(Engine::SceneObject& button, const Offer& look) {
  AddIcon(button, look.icon, 54, Anchor::left, {38, -2});
  Engine::AddLabel(button, "Factor", Layout::At(Anchor::right, {-50, 8}, {80, 36}), "×2",
                   LightText(29));
  Engine::AddLabel(button, "Caption", Layout::At(Anchor::right, {-50, -17}, {84, 24}), look.caption,
                   LightText(18));
}

/// The duration, beside an icon that says whether the offer is locked, to be had for a video, or
/// running. Returns the icon that the video's covers.
Engine::Image& AddTag(RewardedOfferButton& offer, const WidgetKit& kit) {
  auto& tag =
      kit.AddPill(offer.Owner(), "Tag", Layout::At(Anchor::top, {0, 2}, {136, 32}), Colors::ink);
  const Layout words = Layout::Stretched({42, 0, 10, 0});
  offer.secondText = Engine::AddLabel(tag, "Duration", words, "", LightText(18));
  offer.lockedText = Engine::AddLabel(tag, "Opens", words, "", LightText(16));
  const Layout slot = Layout::At(Anchor::left, {26, 0}, {30, 28});
  auto& status = AddIcon(AddGroup(tag, "Status", slot), kit.art.lock, 26);
  // A patch in the tag's own ink over the status slot, so that the lock or the running icon does
  // not show behind the video icon.
  auto& video = AddPicture(tag, "Video", slot, nullptr, Colors::ink).Owner();
  AddIcon(video, kit.art.video, 32);
  offer.doubleText = video;
  return status;
}

template <class Kind, class OfferBegan>
Kind& AddOffer(Engine::SceneObject& bar, const WidgetKit& kit, const Offer& look) {
  auto& button =
      kit.AddBareButton(bar, look.name, Layout::At(Anchor::bottom, {look.x, 45}, {160, 90}));
  Engine::SceneObject& object = button.Owner();
  // Both Savers get the same first word, so the button's name is what tells them apart.
  object.Add<Systems::Save::Saver>("Offer", look.name);
  auto& offer = object.Add<Kind>();
  OnClick<&RewardedOfferButton::_ClickOfferButton>(button, offer);

  kit.AddKey(object, Colors::violet);
  AddUnusableLook(offer, kit);
  AddCaptions(object, look);

  auto& running = object.Add<RunningLook<OfferBegan>>();
  // Needs AddUnusableLook to have run, since that sets both images.
  running.timeSpent = offer.disableImage->template Require<Engine::Image>();
  running.timeLeft = offer.fillDisableImage;
  running.statusIcon = AddTag(offer, kit);
  running.runningIcon = look.icon;
  return offer;
}

}  // namespace

void AddOfferButtons(Engine::SceneObject& bar, const WidgetKit& kit) {
  auto& panel = bar.Add<RewardedPanel>();
  // Each button is 160 wide, so centres at -176 and 176 leave 96 clear on either side of the bar's
  // middle.
  panel.rewardedSpeedOfferButton =
      AddOffer<RewardedSpeedOfferButton, RewardedSpeedOfferEnableEvent>(
          bar, kit, {"SpeedOffer", "Speed", kit.art.speed, -176});
  panel.rewardedIncomeOfferButton =
      AddOffer<RewardedIncomeOfferButton, RewardedIncomeOfferEnableEvent>(
          bar, kit, {"IncomeOffer", "Income", kit.art.income, 176});
}

}  // namespace Korvalo::Content::Screens
