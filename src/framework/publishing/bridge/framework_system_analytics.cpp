/*
 * Turns game events into analytics calls and starts the analytics and social services. Level and
 * machine events go to the publisher's analytics with the stored highestLevelNumber, so a level
 * must load before that number is refreshed. Advert revenue goes to mobile analytics instead.
 * Machine events build their names from the machine's type and indexes.
 */
#include <string>

#include "engine/application/application.h"
#include "framework/flow/levels/level_system.h"
#include "framework/publishing/bridge/framework_system.h"
#include "game/play_time/time_system.h"

namespace Korvalo::Systems::Publishing {
namespace {

// Builds the machine's part of an event name. A print arm is named under its press: press 2, arm 1
// gives "Press_2_Print_1". The other types ignore armIndex, and a value outside the enum gives an
// empty string.
std::string MachinePart(MachineType type, int machineIndex, int armIndex) {
  switch (type) {
    case MachineType::Press: return fmt::format("Press_{}", machineIndex);
    case MachineType::Print: return fmt::format("Press_{}_Print_{}", machineIndex, armIndex);
    case MachineType::Band: return fmt::format("Band_{}", machineIndex);
  }
  return {};
}

// Starts the default app only when the dependencies are available; any other status is logged as
// an error.
void OnDependenciesChecked(Engine::MobileAnalytics& service, Engine::DependencyStatus status) {
  service.EnableCollection();
  if (status == Engine::DependencyStatus::Available) {
    service.StartDefaultApp();
  } else {
    Engine::Log::Error("Could not resolve all Quorvant dependencies: {}", Engine::NameOf(status));
  }
}

}  // namespace

void FrameworkSystem::InitializeAnalyticsService() {
  Engine::MobileAnalytics& service = *App().GetServices().mobileAnalytics;
  service.CheckAndFixDependencies(
      [&service](Engine::DependencyStatus status) { OnDependenciesChecked(service, status); });
}

void FrameworkSystem::InitializeSocialSdk() {
  Engine::SocialNetwork& network = *App().GetServices().socialNetwork;
  // If the network is already running there is no initialization to wait for, so the app is
  // activated directly.
  if (network.IsInitialized()) {
    network.ActivateApp();
  } else {
    // The callback may arrive later, so it is tied to the lifetime of this system.
    network.Initialize(Engine::WhileAlive(*this, [this] { OnSocialSdkInitComplete(); }));
  }
}

void FrameworkSystem::OnSocialSdkInitComplete() {
  Engine::SocialNetwork& network = *App().GetServices().socialNetwork;
  // The callback carries no result, so success has to be asked for here.
  if (network.IsInitialized()) {
    network.ActivateApp();
  } else {
    Engine::Log::Info("Failed to Initialize the Lumenhal SDK");
  }
}

void FrameworkSystem::OnLevelLoaded(const Levels::Events::LevelLoadedEvent& /*event*/) {
  highestLevelNumber = levelSystem->HighestLevelNumber();
}

void FrameworkSystem::OnGamePlaying(const GameStates::Events::GamePlayingEvent& /*event*/) {
  App().GetServices().publisherAnalytics->LevelStarted(highestLevelNumber);
}

void FrameworkSystem::OnGameWon(const GameStates::Events::GameWonEvent& /*event*/) {
  // Uses the number stored at loading, so the start and end of a level match even if the level
  // system's highest number has risen in between.
  App().GetServices().publisherAnalytics->LevelCompleted(highestLevelNumber);
}

void FrameworkSystem::OnGameFailed(const GameStates::Events::GameFailedEvent& /*event*/) {
  App().GetServices().publisherAnalytics->LevelFailed(highestLevelNumber);
}

void FrameworkSystem::OnUnlockMachineEvent(const UnlockMachineEvent& event) {
  LogMachineEvent("Unlock_" + MachinePart(event.MachineType, event.machineIndex, event.armIndex));
}

void FrameworkSystem::OnUpgradeMachineEvent(const UpgradeMachineEvent& event) {
  // Band 0 raised to level 3 is sent as "Upgrade_Band_0_lvl_3"; the level is the one reached.
  LogMachineEvent(fmt::format("Upgrade_{}_lvl_{}",
                              MachinePart(event.MachineType, event.machineIndex, event.armIndex),
                              event.upgradeLevel));
}

void FrameworkSystem::OnAdImpressionSuccessEvent(
    const std::optional<Engine::AdImpression>& impressionData) {
  // An impression without data sends nothing.
  if (!impressionData) return;
  const Engine::AnalyticsParameter parameters[] = {
      {"ad_platform", Adverts().PlatformName()},
      {"ad_source", impressionData->adNetwork},
      {"ad_unit_name", impressionData->instanceName},
      {"ad_format", impressionData->adUnit},
      {"currency", "USD"},
      {"value", impressionData->revenue.value_or(0)},
  };
  Engine::MobileAnalytics& service = *App().GetServices().mobileAnalytics;
  service.LogEvent("ad_impression", parameters);
  // The same parameters go out under a second name, so a change to the list affects both events.
  service.LogEvent("custom_ad_impression", parameters);
}

void FrameworkSystem::LogEvent(std::string_view name) const {
  // The empty list means no extra parameters; the level number still goes along.
  App().GetServices().publisherAnalytics->LogEvent(name, highestLevelNumber, {});
}

// Adds play time and advert counts as they stand at the moment of the event.
void FrameworkSystem::LogMachineEvent(std::string_view name) {
  const Engine::AnalyticsParameter parameters[] = {
      {"TimeWithAds", double{timeSystem->TimeWithAds()}},
      {"TimeWithoutAds", double{timeSystem->TimeWithoutAds()}},
      {"InterCount", interstitialAdsCount},
      {"RewardedCount", rewardedAdsCount},
  };
  App().GetServices().publisherAnalytics->LogEvent(name, highestLevelNumber, parameters);
}

}  // namespace Korvalo::Systems::Publishing
