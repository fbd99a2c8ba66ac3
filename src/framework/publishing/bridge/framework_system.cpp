/*
 * Starts the publishing side of the game in a fixed order and moves the loading bar between the
 * steps. Remote settings are copied by way of a table into the remote configuration system, and
 * the event handlers are registered before the analytics and social steps. DeInitialize takes
 * those same handlers off again.
 */
#include "framework/publishing/bridge/framework_system.h"

#include "engine/application/application.h"
#include "framework/ui/widgets/game_open_loading_events.h"

namespace Korvalo::Systems::Publishing {
namespace {

// Ties a remote key to the member that receives its value and to the default handed over with the
// request. The pointer to member lets one loop fill different fields.
struct RemoteValue {
  std::string_view key;
  int RemoteConfigurationSystem::*property;
  int fetchDefault;
};

using Remote = RemoteConfigurationSystem;
// A further setting needs one row here and an int member to receive it; SetRemoteConfigs stays as
// it is.
constexpr RemoteValue remoteValues[] = {
    {"interstitialFrequency", &Remote::interstitialFrequency, 120},
    {"interstitialFrequencyFirstTime", &Remote::interstitialFrequencyFirstTime, 180},
    {"speedOfferButtonEnableDuration", &Remote::speedOfferButtonEnableDuration, 0},
    {"incomeOfferButtonEnableDuration", &Remote::incomeOfferButtonEnableDuration, 0},
    {"speedOfferButtonEnableMachineCount", &Remote::speedOfferButtonEnableMachineCount, 2},
    {"incomeOfferButtonEnableMachineCount", &Remote::incomeOfferButtonEnableMachineCount, 3},
    {"rateUsTargetOpenedPressMachineCount", &Remote::rateUsTargetOpenedPressMachineCount, 3},
    {"rateUsTargetOpenedDay", &Remote::rateUsTargetOpenedDay, 1},
};

void RaiseLoadingBar(int percentage) {
  EventManager::Send(UI::SetGameOpenLoadingPercentageEvent::Create(percentage));
}

}  // namespace

void FrameworkSystem::Initialize() {
  // The percentages are fixed marks, not measured progress: the bar is sent 25 before monetization
  // starts, and this system's last mark is 80.
  RaiseLoadingBar(25);
  InitiliazeMonetization();
  RaiseLoadingBar(40);
  SetRemoteConfigs();
  RaiseLoadingBar(60);
  // From here on the handlers are registered, so an event sent during the two steps below already
  // reaches them.
  ListenEvents();
  InitializeAnalyticsService();
  InitializeSocialSdk();
  RaiseLoadingBar(80);
}

void FrameworkSystem::DeInitialize() { RemoveEventListeners(); }

// The strings are the names the values are saved under, so changing one, even the lower-case start
// of the third, would part it from what is already stored.
void FrameworkSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Ads.InterstitialAdsCount", interstitialAdsCount);
  fields.SavedAs("Korva.Ads.RewardedAdsCount", rewardedAdsCount);
  fields.SavedAs("Korva.Ads.interstitialShownBefore", interstitialShownBefore);
}

void FrameworkSystem::SetRemoteConfigs() {
  Engine::RemoteConfiguration& service = *App().GetServices().remoteConfiguration;
  // Overwrites each listed member, so a value set there before Initialize does not last.
  for (const RemoteValue& value : remoteValues) {
    (*remoteConfiguration).*value.property = service.GetInt(value.key, value.fetchDefault);
  }
}

// Keep in step with RemoveEventListeners: a handler added only here would stay registered after
// DeInitialize. The calls name no event type, so it follows from each handler's own signature.
void FrameworkSystem::ListenEvents() {
  EventManager::RegisterHandler<&FrameworkSystem::OnLevelLoaded>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnGameWon>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnGamePlaying>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnGameFailed>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnShowInterstitial>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnShowRewardedVideo>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnRewardedVideoReady>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnUnlockMachineEvent>(*this);
  EventManager::RegisterHandler<&FrameworkSystem::OnUpgradeMachineEvent>(*this);
}

void FrameworkSystem::RemoveEventListeners() {
  EventManager::UnregisterHandler<&FrameworkSystem::OnLevelLoaded>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnGameWon>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnGamePlaying>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnGameFailed>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnShowInterstitial>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnShowRewardedVideo>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnRewardedVideoReady>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnUnlockMachineEvent>(*this);
  EventManager::UnregisterHandler<&FrameworkSystem::OnUpgradeMachineEvent>(*this);
}

}  // namespace Korvalo::Systems::Publishing
