/*
 * Checks the publishing system between the game and the services for adverts, analytics, remote
 * values and the social network. Requests go in as events, the scripted adverts answer when a test
 * invokes their signals, and one listener notes in a single list both what the services are told
 * and which callbacks run. That shared list is what lets a test check the order of a callback and
 * its log line. Time matters as well, since interstitials come from a count of game seconds.
 */
#include "framework/publishing/bridge/framework_system.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/asset_library.h"
#include "engine/ui/canvases.h"
#include "framework/ui/widgets/game_open_loading_events.h"
#include "support/event_spy.h"
#include "support/publishing_test.h"

namespace Korvalo::Systems::Publishing {
namespace {

using Engine::RewardedResult;
using ::testing::Contains;
using ::testing::ElementsAre;

/// Stands for all three services, and notes what they hear in one list.
class Listener final : public Engine::PublisherAnalytics,
                       public Engine::MobileAnalytics,
                       public Engine::SocialNetwork {
 public:
  // The level calls pass through the overload below, so they are noted in the same form as other
  // events with a level, such as started@1.
  void LevelStarted(int level) override { LogEvent("started", level, {}); }
  void LevelCompleted(int level) override { LogEvent("completed", level, {}); }
  void LevelFailed(int level) override { LogEvent("failed", level, {}); }
  void LogEvent(std::string_view name, int level, Engine::AnalyticsParameters values) override {
    LogEvent(fmt::format("{}@{}", name, level), values);
  }

  void CheckAndFixDependencies(std::function<void(Engine::DependencyStatus)> done) override {
    // The callback is kept and not run, so a test decides when the check ends and with which
    // status.
    dependenciesChecked = done;
  }
  void EnableCollection() override { heard.emplace_back("collect"); }
  void StartDefaultApp() override { heard.emplace_back("app"); }
  // Both kinds of analytics end here. The parameters are added to the name as name=value, in the
  // order they were given, whatever type each value holds.
  void LogEvent(std::string_view name, Engine::AnalyticsParameters values) override {
    std::string& line = heard.emplace_back(name);
    for (const Engine::AnalyticsParameter& each : values) {
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", each.name, value); },
                 each.value);
    }
  }

  bool IsInitialized() const override { return isSocialReady; }
  // Kept for the test to call, and isSocialReady is not touched, so a start that ends without
  // success can be played out.
  void Initialize(std::function<void()> done) override { socialStarted = done; }
  void ActivateApp() override { heard.emplace_back("activate"); }

  std::vector<std::string> heard;
  std::function<void(Engine::DependencyStatus)> dependenciesChecked;
  std::function<void()> socialStarted;
  bool isSocialReady = false;
};

class FrameworkSystemTest : public Testing::PublishingTest {
 protected:
  FrameworkSystemTest() {
    services.publisherAnalytics = listener;
    services.mobileAnalytics = listener;
    services.socialNetwork = listener;
    // The services were replaced after the base class had set itself up, so the application is
    // made again to take up the listener.
    Restart();
  }

  // Empties the list as it returns it, so the next expectation covers only what was heard since.
  std::vector<std::string> TakeHeard() { return std::exchange(listener->heard, {}); }

  void RequestVideo(const std::string& who = "") {
    // Makes a callback that notes its own name. The text is captured by value because the callback
    // may run long after RequestVideo has returned.
    const auto note = [this, who](const char* what) {
      return [this, line = who + what] { listener->heard.push_back(line); };
    };
    EventManager::Send(ShowRewardedVideoEvent::Create(note("reward"), note("failure"), note("skip"),
                                                      note("editor")));
  }

  /// Exactly that much game time passes without an interstitial, and the next frame brings one.
  void ExpectInterstitialAfter(double seconds) {
    const int before = adverts->interstitials;
    RunSeconds(seconds, 10);
    EXPECT_EQ(adverts->interstitials, before);
    RunFrames(1, 10);
    EXPECT_EQ(adverts->interstitials, before + 1);
  }

  const std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(FrameworkSystemTest, StartUpRaisesTheLoadingBarAndKeepsTheBannerShown) {
  content->Write("publishing.json", R"({"appKey": "0123abcde"})");
  firstScene = [this](Engine::SceneObject& root) {
    root.AddChild("Publishing").Add<FrameworkSystem>().settings =
        App().Assets().Load<PublishingSettings>("publishing.json");
  };
  const Testing::EventSpy<UI::SetGameOpenLoadingPercentageEvent> stages;
  // The bar moves up in four steps while the system starts, and the banner is not asked for yet.
  Launch();

  std::vector<int> caps;
  for (const auto& stage : stages.events) caps.push_back(stage.Percentage);
  EXPECT_THAT(caps, ElementsAre(25, 40, 60, 80));
  EXPECT_EQ(adverts->appKey, "0123abcde");
  EXPECT_EQ(adverts->bannerLoads, 0);

  // The banner is loaded once the adverts report that they are ready. Each later report of a
  // loaded banner shows it again, so two reports give two shows but still one load.
  adverts->initialized.Invoke();
  adverts->bannerLoaded.Invoke();
  adverts->bannerLoaded.Invoke();
  EXPECT_EQ(adverts->bannerLoads, 1);
  EXPECT_EQ(adverts->banners, 2);
}

TEST_F(FrameworkSystemTest, RemoteValuesAreTakenUncheckedAndMissingOnesGetTheirFetchDefault) {
  remote->values = {{"speedOfferButtonEnableDuration", -4}, {"rateUsTargetOpenedDay", 9}};
  Launch();
  const auto& got = System<RemoteConfigurationSystem>();
  // Two values come from the remote side, and -4 passes through although it makes no sense as a
  // duration. The other six are the defaults, among them 120 and 180 seconds for the two
  // interstitial intervals.
  EXPECT_THAT(
      (std::array{got.interstitialFrequency, got.interstitialFrequencyFirstTime,
                  got.speedOfferButtonEnableDuration, got.incomeOfferButtonEnableDuration,
                  got.speedOfferButtonEnableMachineCount, got.incomeOfferButtonEnableMachineCount,
                  got.rateUsTargetOpenedPressMachineCount, got.rateUsTargetOpenedDay}),
      ElementsAre(120, 180, -4, 0, 2, 3, 3, 9));
}

TEST_F(FrameworkSystemTest, TryGetJsonFallsBackSilently) {
  using List = std::vector<int>;
  EXPECT_EQ(RemoteConfigurationSystem::TryGetJson("[1, 2]", List{7}), (List{1, 2}));
  // Covers an empty text, broken JSON, an object in place of a list and a list with the wrong kind
  // of element. Each gives the fallback, without an exception reaching the caller.
  for (const char* text : {"", "[1,", R"({"a": 1})", R"(["1"])"}) {
    EXPECT_EQ(RemoteConfigurationSystem::TryGetJson(text, List{7}), List{7}) << text;
  }
}

TEST_F(FrameworkSystemTest, TheLongFirstIntervalHoldsUntilAnInterstitialHasEverBeenShown) {
  Launch();
  adverts->ready = false;
  // The first interval runs out while no advert is ready. That chance is lost and the count starts
  // again, so the next interstitial is a full 180 seconds away, not due at once.
  RunSeconds(180.1, 10);
  adverts->ready = true;
  ExpectInterstitialAfter(180);
  // One has now been shown, so the shorter interval of 120 seconds applies.
  ExpectInterstitialAfter(120);

  PauseAndRestart();
  Launch();
  App().GetTime().SetScale(0);
  // Game time stands still here, so these 200 seconds add nothing to the count. After them it
  // takes the full 120, and not 180, as the save remembers that an interstitial has been shown.
  RunSeconds(200, 10);
  App().GetTime().SetScale(1);
  ExpectInterstitialAfter(120);
}

TEST_F(FrameworkSystemTest, OnlyAFinishedVideoOrAShownInterstitialRestartsTheCount) {
  Launch();
  adverts->initialized.Invoke();
  RunSeconds(100, 10);
  adverts->rewardedResult.Invoke(RewardedResult::Skipped);
  adverts->rewardedResult.Invoke(RewardedResult::Failed);
  // A skipped or failed video leaves the count alone: the 100 seconds from before still hold, and
  // 80 more make 180.
  ExpectInterstitialAfter(80);

  RunSeconds(100, 10);
  // Without a restart here and another at the interstitial below, the count would pass 120 during
  // the next 100 seconds.
  adverts->FinishVideo();
  RunSeconds(100, 10);
  adverts->interstitialShown.Invoke();
  ExpectInterstitialAfter(120);
}

TEST_F(FrameworkSystemTest, EachResultReachesItsCallbackBeforeItIsLogged) {
  LaunchToReady();
  RequestVideo();
  // The numbers are cast as they are, so the test also fixes which number stands for which result.
  // 2 rewards, 1 skips and 0 fails, while 3 is no known result and neither runs a callback nor
  // logs a line.
  for (const int result : {2, 1, 0, 3}) {
    adverts->rewardedResult.Invoke(static_cast<RewardedResult>(result));
  }
  EXPECT_THAT(TakeHeard(), ElementsAre("rw_tapped@1", "reward", "rw_successful@1", "skip",
                                       "rw_skipped@1", "failure", "rw_failed@1"));
  EXPECT_EQ(adverts->videos, 1);
}

TEST_F(FrameworkSystemTest, ARequestWithoutAVideoFailsWithAToastAndLeavesTheRunningOneItsReward) {
  LaunchToReady();
  RequestVideo("first ");
  adverts->ready = false;
  // This request fails at once, and must not replace the callbacks of the first, whose video is
  // still running and pays its reward afterwards.
  RequestVideo("second ");
  adverts->FinishVideo();
  RunSeconds(0.5);

  EXPECT_THAT(TakeHeard(), ElementsAre("rw_tapped@1", "rw_tapped@1", "second failure",
                                       "first reward", "rw_successful@1"));
  EXPECT_THAT(App().GetCanvases().ScreenTexts(), Contains("Ad is not ready!"));
  EXPECT_EQ(adverts->videos, 1);
}

TEST_F(FrameworkSystemTest, ARewardMayAskForTheNextVideo) {
  LaunchToReady();
  // The name is 40 characters long, too long for the usual short-string storage, so its text lives
  // on the heap.
  EventManager::Send(ShowRewardedVideoEvent::Create([this, who = std::string(40, 'x')] {
    // The new request replaces the stored callbacks while one of them is running. The captured
    // text is read after that, so the running callback must still be alive.
    EventManager::Send(ShowRewardedVideoEvent::Create({}));
    // Assigning the list drops the two rw_tapped lines, which is why they are not among the lines
    // expected below.
    listener->heard = {who};
  }));
  adverts->FinishVideo();
  // Ends the second video, whose request has no reward callback, so just its log line is added.
  adverts->FinishVideo();
  EXPECT_THAT(TakeHeard(), ElementsAre(std::string(40, 'x'), "rw_successful@1", "rw_successful@1"));
}

TEST_F(FrameworkSystemTest, AnEditorRunNeverAsksThePlatform) {
  options.isEditor = true;
  Restart();
  LaunchToReady();
  RequestVideo();
  EXPECT_THAT(TakeHeard(), ElementsAre("editor"));
  EXPECT_EQ(adverts->videos, 0);

  for (const bool isReady : {true, false}) {
    System<FrameworkSystem>().editorAdIsReady = isReady;
    // The platform is set to the opposite answer, so a reply that came from there would be the
    // wrong one.
    adverts->ready = !isReady;
    std::optional<bool> answer;
    EventManager::Send(IsRewardedAdReadyEvent::Create([&](bool value) { answer = value; }));
    RunSeconds(0.5);
    EXPECT_EQ(answer, isReady);
    // The toast appears only for the negative answer, so the count is 1 when no advert is ready
    // and 0 otherwise.
    EXPECT_EQ(std::ranges::count(App().GetCanvases().ScreenTexts(), "Ad is not ready!"), !isReady);
  }
}

TEST_F(FrameworkSystemTest, MachineEventsAreNamedForTheLogAndForAnalytics) {
  LaunchToReady();
  Engine::Log::SetFilter(Engine::LogType::Log);
  // Drops the lines logged during the launch, so that the three machine events are the only ones
  // compared below.
  TakeInfos();
  // Unlocking an arm names both machine and arm. Print with 2 and 0 becomes Press_2_Print_0 for
  // analytics, but Print_2_0 in the log.
  EventManager::Send(UnlockMachineEvent::Create(MachineType::Print, 2, 0));
  // With noArm the name ends after the machine number.
  EventManager::Send(UnlockMachineEvent::Create(MachineType::Band, 3, noArm));
  EventManager::Send(UpgradeMachineEvent::Create(MachineType::Press, 0, noArm, 5));

  const std::string counters = " TimeWithAds=0 TimeWithoutAds=0 InterCount=0 RewardedCount=0";
  EXPECT_THAT(TakeHeard(),
              ElementsAre("Unlock_Press_2_Print_0@1" + counters, "Unlock_Band_3@1" + counters,
                          "Upgrade_Press_0_lvl_5@1" + counters));
  EXPECT_THAT(TakeInfos(), ElementsAre("Unlock : Print_2_0", "Unlock : Band_3",
                                       "Upgrade : Press_0 UpgradeLevel : 5"));
}

TEST_F(FrameworkSystemTest, LevelEventsCarryTheLevelOfTheLastLoad) {
  LaunchToPlaying();
  System<GameStates::GameStateSystem>().FailGame();
  RunFrames(5);
  // Sent by hand, past the state system, so no win is counted and the level number is still that
  // of the last load.
  EventManager::Send(GameStates::Events::GameWonEvent::Create(nullptr));
  EXPECT_THAT(TakeHeard(), ElementsAre("started@1", "failed@1", "completed@1"));
}

TEST_F(FrameworkSystemTest, AnImpressionIsLoggedTwice) {
  Launch();
  // An impression without data leaves no line, so the two below both come from the second call,
  // under two names and with the same parameters.
  adverts->impression.Invoke(std::nullopt);
  adverts->impression.Invoke(Engine::AdImpression{"network", "instance", "banner", 0.25});
  const std::string parameters =
      " ad_platform=scripted ad_source=network ad_unit_name=instance ad_format=banner"
      " currency=USD value=0.25";
  EXPECT_THAT(TakeHeard(),
              ElementsAre("ad_impression" + parameters, "custom_ad_impression" + parameters));
}

TEST_F(FrameworkSystemTest, ServicesThatFailToStartAreLoggedAndSurvived) {
  Launch();
  Engine::Log::SetFilter(Engine::LogType::Log);
  // With a dependency missing, collection has been switched on but the default app must not be
  // started.
  listener->dependenciesChecked(Engine::DependencyStatus::Missing);
  // The start is reported as finished while isSocialReady is still false, so the system must log
  // the failure and not activate the app.
  listener->socialStarted();
  EXPECT_THAT(TakeHeard(), ElementsAre("collect"));
  EXPECT_THAT(TakeProblems(), ElementsAre("Could not resolve all Quorvant dependencies: Missing"));
  EXPECT_THAT(TakeInfos(), Contains("Failed to Initialize the Lumenhal SDK"));

  listener->isSocialReady = true;
  Restart();
  Launch();
  listener->dependenciesChecked(Engine::DependencyStatus::Available);
  // Here the network is ready from the beginning, so activation comes during the launch without
  // waiting for a callback.
  EXPECT_THAT(TakeHeard(), ElementsAre("activate", "collect", "app"));
}

}  // namespace
}  // namespace Korvalo::Systems::Publishing
