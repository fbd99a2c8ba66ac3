/*
 * Launches the game through the PlayTest driver and checks what a player would meet: the loading
 * bar, the wait for a first touch, offline pay, a reloaded level, bad content and the music
 * switch. The fixture's helpers tap, buy and read prices, while DamagedContent swaps one shipped
 * file so that a launch can be made to fail. Services such as content and audio are set before the
 * launch that is to use them. The seconds given to Run are often part of what a test checks, so
 * changing them can change its meaning.
 */
#include <array>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/data/data_reader.h"
#include "engine/tweens/tweener.h"
#include "framework/flow/game_states/game_state_events.h"
#include "framework/flow/levels/level_system.h"
#include "framework/flow/scenes/scene_events.h"
#include "framework/flow/scenes/scene_system.h"
#include "framework/ui/music/music_system.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "game/offline_earning/offline_earning_pop_up.h"
#include "support/event_trace.h"
#include "support/play_test.h"
#include "support/recording_devices.h"

namespace Korvalo::Content {
namespace {

using namespace Systems::GameStates::Events;
using namespace Systems::Levels::Events;
using namespace Systems::Scenes::Events;
using Systems::Tutorials::SwipeHandTutorial;
using Systems::Tutorials::TutorialAppearingCompletedEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// In seconds.
constexpr double hour = 3600;

/// The shipped content, but for one file.
struct DamagedContent : Engine::MemoryStorage {
  // An empty `text` stands for a missing file, so the case {"privacy.html", ""} makes that file
  // absent rather than blank.
  bool Exists(std::string_view path) const override {
    return path == file ? !text.empty() : shipped->Exists(path);
  }
  // Goes through Read, so the size is that of the replaced text and a missing file throws here
  // too.
  std::size_t Size(std::string_view path) const override { return Read(path).size(); }
  std::string Read(std::string_view path) const override {
    if (!Exists(path)) throw Engine::StorageError("no such file");
    return path == file ? text : shipped->Read(path);
  }
  std::shared_ptr<const Engine::Storage> shipped = Launcher::OpenContent();
  // Tests change these between launches on the object that the game's services already hold, so no
  // new storage is needed for each case.
  std::string file, text;
};

class StartUpTest : public Testing::PlayTest {
 protected:
  // Null when the scenes hold no T, which the tests use to check that something has gone or has
  // not come yet.
  template <class T>
  T* Find() {
    return game.App().Scenes().Find<T>();
  }

  void TouchFloor() {
    game.Down({10, 720});
    game.Up({10, 720});
    game.Run(1);
  }

  // The order matters: a press is unlocked before its upgrade and before its arm, as buying the
  // unlock is what brings the upgrade button.
  void BuildSmallFactory() {
    for (const char* name : {"Press0Unlock", "Press0Upgrade", "Press1Unlock", "Band1Unlock",
                             "Press0Arm1Unlock", "Press0Arm1Upgrade", "Press1Arm1Unlock"}) {
      Buy(name);
    }
  }

  // Buttons without a price are left out. The map sorts by name, so two results compare equal
  // whatever order the screen lists its buttons in.
  std::map<std::string, double> ForSale() {
    std::map<std::string, double> prices;
    for (const Drive::Button& button : game.Look().buttons) {
      if (button.price) prices[button.name] = *button.price;
    }
    return prices;
  }

  // Loads the level again within the same run of the game, then touches the floor to get from
  // ready to playing. It runs for 2 seconds here and 1 in TouchFloor, and the tick count in the
  // reload test builds on that sum.
  void ReloadLevel() {
    SystemRef<Systems::Levels::LevelSystem>()->ConfigureAndLoadLevel();
    game.Run(2);
    EXPECT_EQ(game.Look().state, "GameReadyState");
    EXPECT_TRUE(Find<SwipeHandTutorial>());
    TouchFloor();
    EXPECT_EQ(game.Look().state, "GamePlayingState");
  }
};

TEST_F(StartUpTest, AFirstAndALaterRunGoFromTheLoadingBarToPlay) {
  // The number is also the count of started games expected in the save: the second pass finds 2
  // only if the first pass's 1 was kept.
  for (const int run : {1, 2}) {
    SCOPED_TRACE(run);
    game.Launch();
    Testing::EventTrace<LevelUnloadedEvent, GameSceneLoadedEvent, LevelLoadedEvent, GameReadyEvent,
                        TutorialAppearingCompletedEvent, GamePlayingEvent>
        trace;
    EXPECT_EQ(game.Look().state, "GameInitialState");
    EXPECT_TRUE(game.Look().Shows("0%"));

    game.Run(0.3);
    EXPECT_TRUE(game.Look().Shows("100%"));
    game.Run(0.7);
    // GamePlayingEvent is traced as well, so its absence from this exact list shows that the game
    // waits for a touch.
    EXPECT_THAT(trace.Take(),
                ElementsAre("LevelUnloadedEvent", "GameSceneLoadedEvent", "LevelLoadedEvent",
                            "GameReadyEvent", "TutorialAppearingCompletedEvent"));
    EXPECT_THAT(game.Look().texts, ::testing::Contains(HasSubstr("Swipe")));
    EXPECT_FALSE(game.Look().Shows("Papermint"));

    TouchFloor();
    EXPECT_THAT(trace.Take(), ElementsAre("GamePlayingEvent"));
    EXPECT_FALSE(Find<SwipeHandTutorial>());
    // A pause makes the game save, so it comes before the look at the saved count.
    game.Pause();
    EXPECT_EQ(Saved<int>("Korva.Game.GamesStarted"), run);
  }
}

TEST_F(StartUpTest, TheLoadingBarCreepsToPublishingsLastStageWhileTheLevelIsLate) {
  game.Launch();
  // Switched off before the first Run, so the level cannot arrive. A usual launch shows 100% after
  // 0.3 seconds; this one must still stand at 80% after 5.
  Find<Systems::Scenes::SceneSystem>()->SetEnabled(false);
  game.Run(5);
  EXPECT_TRUE(game.Look().Shows("80%"));
}

TEST_F(StartUpTest, TheReviewIsAskedForOnTheDayThatTheRemoteValuesName) {
  // Written before Start, so that the first launch already finds it.
  data->Write("remote-config.json", R"({"rateUsTargetOpenedDay": 2})");
  Start();
  // With a target of 2, the restart one day later must not ask and the restart after two days
  // must.
  for (const bool isAsked : {false, true}) {
    Restart(24 * hour);
    const auto saved = game.Look().saved;
    // A missing key counts as not asked, and the && keeps Saved from being called for it.
    EXPECT_EQ(saved.contains("ShowRateUsDayKey") && Saved<bool>("ShowRateUsDayKey"), isAsked);
  }
}

TEST_F(StartUpTest, TheOfflinePayoutCountsEveryArmHoweverSoonThePlayerTouches) {
  Start();
  BuildSmallFactory();
  const double income = game.Look().incomePerSecond;
  game.Quit();
  game.Skip(4 * hour);

  game.Launch();
  using Papermint::OfflineEarning::OfflineEarningPopUp;
  // Starts tapping straight after the launch, with no Run between, so the touches themselves must
  // move the game on. The limit of 300 ends the test if the pop-up never comes.
  for (int tap = 0; tap < 300 && !Find<OfflineEarningPopUp>(); ++tap) {
    game.Down({10, 720});
    game.Up({10, 720});
  }
  ASSERT_TRUE(Find<OfflineEarningPopUp>());
  // The absence lasted 4 * 3600 = 14400 seconds, but the pay is 600 seconds of income. The income
  // was read with both arms at work, so an arm left out of the sum would make the amount too
  // small.
  EXPECT_NEAR(Find<OfflineEarningPopUp>()->Amount(), 600 * income, 1);
}

TEST_F(StartUpTest, AReloadKeepsAllThatWasBoughtAndLeaksNothing) {
  Start();
  BuildSmallFactory();
  // Prices and income are read once, before the loop, so the later run is held to the values from
  // before the restart.
  const auto prices = ForSale();
  const double income = game.Look().incomePerSecond;

  for (const char* run : {"first run", "later run"}) {
    SCOPED_TRACE(run);
    // Holds pointers, so the comparison below asks for the very same systems after the reloads,
    // not just as many. They are fetched anew in each pass because the restart comes between.
    const std::vector<Systems::SystemComponent*> systems =
        game.App().Scenes().FindAll<Systems::SystemComponent>();
    const auto reloadAndCount = [this] {
      ReloadLevel();
      game.Run(9 - 2.0 / 60);  // Makes it 30 ticks, so that each count meets the same motion.
      return std::array<std::size_t, 5>{static_cast<std::size_t>(game.App().ObjectCount()),
                                        game.App().Tweens().Count(), game.App().Routines().Count(),
                                        game.App().SecondScheduler().Count(),
                                        EventManager::HandlerCount()};
    };
    reloadAndCount();  // Fills the pools.
    // The second reload gives the baseline and the third must match it; the first may still add
    // pooled objects.
    const auto counts = reloadAndCount();
    EXPECT_EQ(reloadAndCount(), counts);

    EXPECT_EQ(game.App().Scenes().FindAll<Systems::SystemComponent>(), systems);
    EXPECT_EQ(ForSale(), prices);
    EXPECT_EQ(game.Look().incomePerSecond, income);
    const double before = game.Look().currency;
    game.Run(40);
    // Forty seconds of income, give or take four seconds' worth, as money comes in unevenly.
    EXPECT_NEAR(game.Look().currency - before, 40 * income, 4 * income);
    Restart();
  }
}

TEST_F(StartUpTest, BadContentIsOneErrorThatNamesTheFileAndNothingIsSaved) {
  const auto content = std::make_shared<DamagedContent>();
  game.services.content = content;

  // An empty text means a missing file, as in the last two cases; the others are present but
  // malformed or hold values that the game refuses.
  for (const auto& [file, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"levels.json", R"({"gameScenes": ["Game"], "Levels": [{"id": "a"}]})"},
           {"levels.json", R"({"gameScenes": [], "Levels": [{"id": "a"}, {"id": "b"}]})"},
           {"currency.json", R"({"key": "SILVER"})"},
           {"currency.json", R"({"key": "GOLD", "specialFormat": "${0"})"},
           {"game_states.json", "{}"},
           {"sound/music.json", "{"},
           {"art/emoji/sad.svg", ""},
           {"privacy.html", ""}}) {
    content->file = file;
    content->text = text;
    EXPECT_THAT([this] { game.Launch(); },
                ::testing::ThrowsMessage<Engine::DataError>(HasSubstr(file)));
  }
  // False only if neither file exists after all the failed launches.
  EXPECT_FALSE(data->Exists("Save.dat") || data->Exists("prefs.json"));
}

TEST_F(StartUpTest, ABadBalanceTableNamesItsFieldAndLeavesAnEarlierSaveAsItWas) {
  Start();
  Buy("Press0Unlock");
  game.Quit();
  const std::string save = data->Read("Save.dat");
  const std::string preferences = data->Read("prefs.json");

  const auto content = std::make_shared<DamagedContent>();
  game.services.content = content;
  // Two frequencies and two amounts agree with each other, so the check gets as far as the machine
  // data, which has one value where two are needed.
  const std::string press = R"({"PressFrequency": [2, 1], "LevelUpgradeAmounts": [5, 9],
      "PrintMachineDatas": [{"PrintValues": [1], "UpgradeCosts": [1]}]})";
  // Left open on purpose: each case adds the last array and the closing brace. "[0]}" is one value
  // short of the two above and so names the whole field, while "[0, 1e39]}" has the right length
  // but a number beyond the range of a float, and so names element 1.
  const std::string menu = R"({"EarnUpgradeValues": [1, 2], "BuyButtonUpgradePriceValues": )";
  for (const auto& [file, text, field] : std::initializer_list<std::array<std::string, 3>>{
           {"banknotes", R"({"upgradeDatas": []})", "upgradeDatas"},
           {"bands", R"({"upgradeAmounts": [5]})", "upgradeAmounts"},
           {"bands", R"({"upgradeAmounts": [5, 6, -7, 8]})", "upgradeAmounts[2]"},
           {"press_3", press, "PrintMachineDatas"},
           {"press_0", R"({"PressFrequency": [0], "LevelUpgradeAmounts": [5]})",
            "PressFrequency[0]"},
           {"press_7", R"({"PressFrequency": [2, 1], "LevelUpgradeAmounts": [5]})",
            "LevelUpgradeAmounts"},
           {"quality_paper", menu + "[0, 1e39]}", "BuyButtonUpgradePriceValues[1]"},
           {"arm_tweak", menu + "[0]}", "BuyButtonUpgradePriceValues"},
           {"common", R"({"MONEY_FLOW_DURATION": -0.4})", "MONEY_FLOW_DURATION"}}) {
    content->file = fmt::format("balance/{}.json", file);
    content->text = text;
    // The message has to begin with path and field, as in "balance/bands.json: upgradeAmounts[2]:
    // ", with elements counted from zero.
    EXPECT_THAT([this] { game.Launch(); },
                ::testing::ThrowsMessage<Engine::DataError>(
                    ::testing::StartsWith(fmt::format("{}: {}: ", content->file, field))));
  }
  EXPECT_EQ(data->Read("Save.dat"), save);
  EXPECT_EQ(data->Read("prefs.json"), preferences);

  // With the shipped content back, the purchase made before the failures must still be there: the
  // unlock is gone and the upgrade is on offer.
  game.services.content = Launcher::OpenContent();
  Start();
  EXPECT_FALSE(game.Look().Find("Press0Unlock"));
  EXPECT_TRUE(game.Look().Find("Press0Upgrade"));
}

TEST_F(StartUpTest, TheMusicSwitchWorksAlsoInARunThatBeganWithItOff) {
  const auto audio = std::make_shared<Testing::RecordingAudio>();
  game.services.audio = audio;
  // Looks the system up at each call, so it also serves the run after Restart.
  const auto isPlaying = [] {
    return SystemRef<Systems::Audio::MusicSystem>()->AudioSource()->IsPlaying();
  };
  Start();
  game.Run(60);
  EXPECT_TRUE(isPlaying()) << "The piece is shorter than that, so it must have looped.";
  Press("SettingsButton");
  Press("MusicToggle");
  EXPECT_FALSE(isPlaying());

  Restart();
  EXPECT_FALSE(isPlaying());
  Press("SettingsButton");
  Press("MusicToggle");
  EXPECT_TRUE(isPlaying());

  Press("MusicToggle");
  // Drops the starts recorded so far, so that only the one caused by the next press can match.
  audio->Take();
  Press("MusicToggle");
  EXPECT_THAT(audio->Take(), ::testing::Contains(::testing::Field(
                                 &Testing::RecordingAudio::Start::offset, ::testing::Gt(0.4))))
      << "It goes on from where it was.";
}

}  // namespace
}  // namespace Korvalo::Content
