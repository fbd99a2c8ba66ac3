/*
 * Plays the part of an advert service with one card and one banner, both built at construction and
 * reused. A full-screen request starts the Play routine, which shows the card, waits for its
 * outcome and raises the matching event. The showing field is shared between Play and the
 * readiness checks, and so keeps a second advert off the card. Notices that do not come from Play
 * go through Later, so they reach listeners after the call that caused them has returned.
 */
#include "services/adverts/local_adverts.h"

#include "engine/scene/scene_manager.h"
#include "services/adverts/advert_banner.h"
#include "services/adverts/advert_card.h"
#include "services/common/deferred.h"

namespace Korvalo::Local {
namespace {

constexpr AdvertScript rewardedScript{.title = "Rewarded video",
                                      .countdownLead = "Your reward in",
                                      .farewell = "Close to collect your reward!",
                                      .seconds = 5,
                                      .canBeSkipped = true};

// It cannot be skipped, so the Close button after 3 seconds is the player's one way out.
constexpr AdvertScript interstitialScript{.title = "A short break",
                                          .countdownLead = "Back to the game in",
                                          .farewell = "Thanks for waiting!",
                                          .seconds = 3};

}  // namespace

LocalAdverts::LocalAdverts(Engine::Application& app)
    : app(app),
      card(AdvertCard::Build(app.Scenes().PersistentScene().Root())),
      banner(AdvertBanner::Build(app.Scenes().PersistentScene().Root())) {}

void LocalAdverts::Initialize(std::string_view /*appKey*/) {
  Later([this] {
    // The exchange makes the event fire once, however often Initialize is called. Until this
    // callback runs, no full-screen advert is available.
    if (!std::exchange(isInitialized, true)) initialized.Invoke();
  });
}

bool LocalAdverts::IsRewardedVideoAvailable() const {
  return isInitialized && available && showing == AdvertKind::None;
}

void LocalAdverts::ShowRewardedVideo() {
  if (IsRewardedVideoAvailable() && !failing) {
    app.Tasks().Start(Play(AdvertKind::Rewarded), this);
  } else {
    // A refused request is still answered, so a caller waiting for the result is not left hanging.
    Later([this] { rewardedResult.Invoke(Engine::RewardedResult::Failed); });
  }
}

bool LocalAdverts::IsInterstitialReady() const {
  return IsRewardedVideoAvailable() && !app.Options().isEditor;
}

void LocalAdverts::ShowInterstitial() {
  // Unlike a refused rewarded video, a refused interstitial raises no event.
  if (IsInterstitialReady() && !failing) app.Tasks().Start(Play(AdvertKind::Interstitial), this);
}

void LocalAdverts::LoadBanner() {
  Later([this] { bannerLoaded.Invoke(); });
}

void LocalAdverts::ShowBanner() {
  // A banner already on show must not count as another impression.
  if (banner->Owner().IsActiveSelf()) return;
  banner->Owner().SetActive(true);
  RaiseImpression("banner");
}

float LocalAdverts::BannerHeight() const { return banner->Height(); }

void LocalAdverts::SetBannerHeightShare(float share) { banner->heightShare = share; }

Engine::Routine LocalAdverts::Play(AdvertKind kind) {
  const bool isRewarded = kind == AdvertKind::Rewarded;
  showing = kind;
  card->Show(isRewarded ? rewardedScript : interstitialScript);
  RaiseImpression(isRewarded ? "rewarded_video" : "interstitial");

  co_await Engine::WaitUntil([this] { return card->Outcome().has_value(); });
  // Cleared before the events, so that a listener may ask for the next advert from within its
  // handler.
  showing = AdvertKind::None;
  if (isRewarded) {
    // A skipped video is reported here too, so listeners must look at the result before granting
    // anything.
    rewardedResult.Invoke(card->Outcome().value_or(Engine::RewardedResult::Failed));
  } else {
    interstitialShown.Invoke();
  }
}

void LocalAdverts::RaiseImpression(std::string adUnit) {
  // A placeholder earns nothing, so it reports no revenue.
  Later([this, shown = Engine::AdImpression{"placeholder", "default", std::move(adUnit)}] {
    impression.Invoke(shown);
  });
}

void LocalAdverts::Later(std::function<void()> callback) {
  // The callbacks hold a bare `this`, so they are tied to this object's life in case it goes
  // before the next frame.
  CallNextFrame(app.Tasks(), Engine::WhileAlive(*this, std::move(callback)));
}

}  // namespace Korvalo::Local
