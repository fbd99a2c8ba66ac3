/*
 * Decides when adverts appear and passes their results back to the game. Start-up hooks up the
 * listeners and starts a routine that sends ShowInterstitialAdEvent whenever the wait is over;
 * OnShowInterstitial then shows an advert if one is ready. A rewarded request stores its callbacks
 * before the video starts, and RewardedAdResultCallback picks one by result. Both kinds of advert
 * share the interstitial timer.
 */
#include "engine/application/application.h"
#include "framework/core/saved_fields/saved_counter.h"
#include "framework/publishing/bridge/framework_system.h"
#include "framework/ui/windows/toast_message_window.h"
#include "framework/ui/windows/window_extentions.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Publishing {
namespace {

/// By value: a callback that asks for another video replaces the kept one while it runs.
void CallIfPresent(ShowRewardedVideoEvent::Callback callback) {
  if (callback) callback();
}

}  // namespace

bool FrameworkSystem::IsReardedReady() const { return Adverts().IsRewardedVideoAvailable(); }

Engine::Adverts& FrameworkSystem::Adverts() const { return *App().GetServices().adverts; }

void FrameworkSystem::InitiliazeMonetization() {
  // Starts the first wait from this moment, not from game time zero.
  RestartInterstitialTimer();
  Adverts().Initialize(settings ? settings->appKey : "");
  Adverts().rewardedResult.Add<&FrameworkSystem::RewardedAdResultCallback>(*this);
  Adverts().initialized.Add<&FrameworkSystem::OnAdsInitialized>(*this);
  Adverts().impression.Add<&FrameworkSystem::OnAdImpressionSuccessEvent>(*this);
  StartRoutine(CR_ShowInterstitialMax());
}

void FrameworkSystem::OnAdsInitialized() {
  Adverts().interstitialShown.Add<&FrameworkSystem::OnInsterstitialShown>(*this);
  // Added before LoadBanner, so that a banner that loads at once is still shown.
  Adverts().bannerLoaded.Add<&FrameworkSystem::OnBannerLoaded>(*this);
  Adverts().LoadBanner();
}

void FrameworkSystem::OnBannerLoaded() { Adverts().ShowBanner(); }

// Picks the interval afresh in each frame, so a changed setting or the first shown advert counts
// at once. With the defaults, the first advert is due after 180 seconds and later ones after 120.
Engine::Routine FrameworkSystem::CR_ShowInterstitialMax() {
  while (true) {
    const int interval = interstitialShownBefore
                             ? remoteConfiguration->interstitialFrequency
                             : remoteConfiguration->interstitialFrequencyFirstTime;
    if (GetTime().Game() - lastTimeInterstitialShown > interval + Engine::Time::tolerance) {
      EventManager::Send(ShowInterstitialAdEvent::Create());
      // Needed even when no advert was ready: without it the condition would still hold in the
      // next frame and the event would be sent again and again. The next try comes a full interval
      // later.
      RestartInterstitialTimer();
    }
    co_await Engine::NextFrame();
  }
}

void FrameworkSystem::RestartInterstitialTimer() { lastTimeInterstitialShown = GetTime().Game(); }

void FrameworkSystem::OnShowInterstitial(const ShowInterstitialAdEvent& /*event*/) {
  // Leaves interstitialShownBefore unset, so the longer or shorter first-time interval stays in
  // force until an advert is really shown.
  if (!Adverts().IsInterstitialReady()) return;
  Adverts().ShowInterstitial();
  RestartInterstitialTimer();
  interstitialShownBefore = true;
  Save::CountOneMore(interstitialAdsCount);
}

// Restarts the wait when the service reports the display, which may come later than the request.
void FrameworkSystem::OnInsterstitialShown() { RestartInterstitialTimer(); }

void FrameworkSystem::OnShowRewardedVideo(const ShowRewardedVideoEvent& event) {
  if (App().Options().isEditor) {
    // Returns before anything is logged or stored, so editor runs send no rewarded events from
    // here.
    CallIfPresent(event.OnEditorCallback);
    return;
  }
  LogEvent("rw_tapped");
  if (!IsReardedReady()) {
    ShowAdIsNotReadyToastMessage();
    CallIfPresent(event.OnFailedCallback);
    return;
  }
  // Stored only once a video is ready, so a refused request does not replace the callbacks of an
  // earlier one.
  rewardedCompletedCallback = event.OnCompletedCallback;
  rewardedSkippedCallback = event.OnSkipCallback;
  rewardedFailedCompletedCallback = event.OnFailedCallback;
  Adverts().ShowRewardedVideo();
}

void FrameworkSystem::RewardedAdResultCallback(Engine::RewardedResult result) {
  switch (result) {
    case Engine::RewardedResult::Finished:
      CallIfPresent(rewardedCompletedCallback);
      // Keeps an interstitial from following straight after a finished video; a skipped or failed
      // one leaves the timer alone.
      RestartInterstitialTimer();
      LogEvent("rw_successful");
      Save::CountOneMore(rewardedAdsCount);
      break;
    case Engine::RewardedResult::Skipped:
      CallIfPresent(rewardedSkippedCallback);
      LogEvent("rw_skipped");
      break;
    case Engine::RewardedResult::Failed:
      CallIfPresent(rewardedFailedCompletedCallback);
      LogEvent("rw_failed");
      break;
  }
}

void FrameworkSystem::OnRewardedVideoReady(const IsRewardedAdReadyEvent& event) {
  const bool isReady = App().Options().isEditor ? editorAdIsReady : IsReardedReady();
  if (!isReady) ShowAdIsNotReadyToastMessage();
  if (event.OnRewardedVideoReadyCallback) event.OnRewardedVideoReadyCallback(isReady);
}

void FrameworkSystem::ShowAdIsNotReadyToastMessage() {
  auto* toast = SystemRef<Windows::WindowSystem>()->ForceGet<Windows::ToastMessageWindow>();
  if (!toast) return;
  IWindowExtentions::Show(toast);
  toast->ShowPanel("Ad is not ready!");
}

}  // namespace Korvalo::Systems::Publishing
