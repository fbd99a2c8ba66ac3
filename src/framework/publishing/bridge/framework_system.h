/*
 * Joins the game's events to advert and analytics services. Interstitials come from a routine that
 * compares game time with lastTimeInterstitialShown, while rewarded videos come from requests
 * whose callbacks are kept until the result arrives. Calls to the publisher's analytics carry
 * highestLevelNumber, and machine events add the advert counters kept here.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/services/adverts.h"
#include "framework/core/systems/base_system.h"
#include "framework/flow/game_states/game_state_events.h"
#include "framework/flow/levels/level_events.h"
#include "framework/publishing/bridge/publishing_settings.h"
#include "framework/publishing/events/advert_events.h"
#include "framework/publishing/events/machine_events.h"
#include "framework/publishing/remote_configuration/remote_configuration_system.h"

namespace Korvalo::Systems::Levels {
// A declaration is enough for the references held here, but a source that calls through
// levelSystem or timeSystem must include the full header.
class LevelSystem;
}
namespace Korvalo::Papermint::Systems {
class TimeSystem;
}

namespace Korvalo::Systems::Publishing {

/// Connects the game to its publisher's services: it starts them, shows the adverts and reports
/// what the player does.
class FrameworkSystem final : public BaseSystem<FrameworkSystem> {
 public:
  Engine::AssetRef<const PublishingSettings> settings;
  /// What IsRewardedAdReadyEvent is answered in an editor run.
  bool editorAdIsReady = true;

  bool IsReardedReady() const;

  void Initialize() override;
  void DeInitialize() override;

 private:
  void DeclareSavedFields(SavedFields& fields) override;
  void SetRemoteConfigs();
  void ListenEvents();
  void RemoveEventListeners();

  // Advertising.
  Engine::Adverts& Adverts() const;
  void InitiliazeMonetization();
  void OnAdsInitialized();
  void OnBannerLoaded();
  // Runs for as long as the routine lives, testing the timer once per frame.
  Engine::Routine CR_ShowInterstitialMax();
  void RestartInterstitialTimer();
  void OnShowInterstitial(const ShowInterstitialAdEvent& event);
  void OnInsterstitialShown();
  void OnShowRewardedVideo(const ShowRewardedVideoEvent& event);
  void RewardedAdResultCallback(Engine::RewardedResult result);
  void OnRewardedVideoReady(const IsRewardedAdReadyEvent& event);
  static void ShowAdIsNotReadyToastMessage();

  // Analytics.
  void InitializeAnalyticsService();
  void InitializeSocialSdk();
  void OnSocialSdkInitComplete();
  void OnLevelLoaded(const Levels::Events::LevelLoadedEvent& event);
  void OnGamePlaying(const GameStates::Events::GamePlayingEvent& event);
  void OnGameWon(const GameStates::Events::GameWonEvent& event);
  void OnGameFailed(const GameStates::Events::GameFailedEvent& event);
  void OnUnlockMachineEvent(const UnlockMachineEvent& event);
  void OnUpgradeMachineEvent(const UpgradeMachineEvent& event);
  void OnAdImpressionSuccessEvent(const std::optional<Engine::AdImpression>& impressionData);
  void LogEvent(std::string_view name) const;
  void LogMachineEvent(std::string_view name);

  SystemRef<Levels::LevelSystem> levelSystem;
  SystemRef<RemoteConfigurationSystem> remoteConfiguration;
  SystemRef<Papermint::Systems::TimeSystem> timeSystem;

  int interstitialAdsCount = 0;
  int rewardedAdsCount = 0;  // Watched to the end.
  // Copied from the level system when a level loads, so it does not follow later changes by
  // itself.
  int highestLevelNumber = 0;
  // While false, the first-time interval applies; showing an interstitial sets it.
  bool interstitialShownBefore = false;
  // Also moved forward by an attempt that showed nothing and by a rewarded video watched to its
  // end, so it marks the start of the current wait.
  double lastTimeInterstitialShown = 0;  // Game time.

  // Those of the last request for which a video was shown.
  ShowRewardedVideoEvent::Callback rewardedCompletedCallback;
  ShowRewardedVideoEvent::Callback rewardedSkippedCallback;
  // Runs when a started video fails; a request made while no video is ready calls its own callback
  // at once.
  ShowRewardedVideoEvent::Callback rewardedFailedCompletedCallback;
};

}  // namespace Korvalo::Systems::Publishing
