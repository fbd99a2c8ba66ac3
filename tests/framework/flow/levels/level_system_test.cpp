/*
 * Checks how levels are chosen, loaded and announced, both by direct calls and through the buttons
 * that ask for a load. Two numbers are at work: the highest level number keeps counting and feeds
 * the label, while the current number points into the level list and wraps. A load takes time, so
 * most tests run a second or more before they look at the content in the scenes, the
 * LevelLoadedEvents noted by the spy, or the problems that were logged.
 */
#include "framework/flow/levels/level_system.h"

#include <limits>

#include "engine/data/asset_library.h"
#include "framework/ui/widgets/level_widgets.h"
#include "support/event_spy.h"
#include "support/framework_test.h"

namespace Korvalo::Systems::Levels {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LevelSystemTest : public Testing::FrameworkTest {
 protected:
  static LevelSystem& TheSystem() { return System<LevelSystem>(); }

  // Runs long enough for the whole load to finish, so the caller can look at the new content
  // straight away.
  void Load() {
    TheSystem().ConfigureAndLoadLevel();
    RunSeconds(1.5);
  }

  // Names the object of each custom level controller found in the scenes. A single name therefore
  // also proves that the content of the level before is gone.
  std::vector<std::string> Contents() {
    std::vector<std::string> names;
    for (auto* root : App().Scenes().FindAll<LevelController::CustomLevelController>()) {
      names.push_back(root->Owner().Name());
    }
    return names;
  }

  Testing::EventSpy<Events::LevelLoadedEvent> loads;
};

TEST_F(LevelSystemTest, WinsWrapToLevelOneWhileTheLabelKeepsCounting) {
  auto& panel = New<UI::LevelPanel>();
  panel.levelText = New<Engine::Text>();
  LaunchToReady();
  // The first launch loads level 1, and each win moves both numbers on. The current number goes 2,
  // 1, 2 while the label goes 2, 3, 4, so the same content returns under a new number.
  for (const auto& [content, label] :
       {std::pair("level2", "Level 2"), {"level1", "Level 3"}, {"level2", "Level 4"}}) {
    System<GameStates::GameStateSystem>().WinGame();
    Load();
    EXPECT_THAT(Contents(), ElementsAre(content));
    EXPECT_EQ(panel.levelText->text, label);
  }
}

TEST_F(LevelSystemTest, TheHighestLevelNumberStopsAtTheTopOfItsRange) {
  constexpr int top = std::numeric_limits<int>::max();
  LaunchToReady();
  TheSystem().SetLevelIndex(top);  // As a save may hold it.
  System<GameStates::GameStateSystem>().WinGame();
  // Adding one to the largest int would overflow, so the number must stay where it is, while the
  // current number still wraps to the start of the loop.
  EXPECT_EQ(TheSystem().HighestLevelNumber(), top);
  EXPECT_EQ(TheSystem().CurrentLevelNumber(), LevelSystem::LOOP_LEVEL_INDEX);
}

TEST_F(LevelSystemTest, ChoosesByIdentifierAndFallsBackToLevelOne) {
  LaunchToReady();
  TheSystem().SetCurrentLevelNumberViaID("level0");
  Load();
  EXPECT_EQ(loads.events.back().LevelData->ID(), "level0");

  // Identifiers are compared with case, so this one matches nothing, and the number becomes -1
  // instead of keeping its old value.
  TheSystem().SetCurrentLevelNumberViaID("LEVEL0");
  EXPECT_EQ(TheSystem().CurrentLevelNumber(), -1);
  // Both numbers lie just outside the list, whose indexes run from 0 to 2. The load reports the
  // problem, puts the current number back to 1 and goes on with that level.
  for (const int number : {-1, 3}) {
    TheSystem().SetCurrentLevelNumber(number);
    Load();
    EXPECT_THAT(TakeProblems(), ElementsAre("CurrentLevel number is out of index of AllLevels."));
    EXPECT_EQ(TheSystem().CurrentLevelNumber(), 1);
    EXPECT_THAT(Contents(), ElementsAre("level1"));
  }
}

TEST_F(LevelSystemTest, TheFirstBonusLevelSkipsTheFadeInAndHasTheOldContentRemoved) {
  auto bonus = std::make_shared<Data::BonusLevelData>();
  // Registering the controller class gives the level data a type to refer to, as no asset file
  // names it here.
  bonus->levelControllerType =
      &Utility::TypeReferences::ClassType::Register<LevelController::BonusLevelController,
                                                    ILevelController>();
  LaunchToReady();
  allLevels->Levels[2] = bonus;

  TheSystem().SetLevelIndex(2);
  TheSystem().ConfigureAndLoadLevel();
  // No frame has run since the call, so the old content must go at once and not behind a fade.
  EXPECT_TRUE(Contents().empty());
  RunSeconds(1);
  EXPECT_EQ(loads.events.back().LevelData, bonus.get());
}

TEST_F(LevelSystemTest, OnlyAControllerOfTheExactClassLoadsALevel) {
  content->files["custom.json"] = R"({"id": "custom", "levelControllerType":
      "Korvalo.Systems.Levels.LevelController.CustomLevelController, Korvalo"})";
  Launch();
  // The level is swapped after the launch but before the frames in which it is loaded. The data is
  // accepted as the current level, yet no controller in the scene is of exactly the named class,
  // so none is chosen and no event is sent.
  allLevels->Levels[1] = App().Assets().Load<Data::LevelData>("custom.json");
  RunSeconds(1);
  EXPECT_EQ(TheSystem().CurrentLevel()->ID(), "custom");
  EXPECT_EQ(TheSystem().CurrentLevelController(), nullptr);
  EXPECT_TRUE(loads.events.empty());
}

TEST_F(LevelSystemTest, TooFewLevelsAndNoGameSceneAreReportedAtOnce) {
  firstScene = [this](Engine::SceneObject& root) {
    allLevels->Levels.resize(1);
    root.GetInChildren<Scenes::SceneSystem>()->gameScenes.clear();
  };
  Launch();
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("two levels"), HasSubstr("no game scene")));
}

TEST_F(LevelSystemTest, LoadsWithoutALoadingWindow) {
  // The load must not depend on the window that covers it: its absence is logged as a problem, and
  // the level still arrives once.
  std::erase_if(windowTemplates,
                [](const auto& each) { return each->template Is<Windows::LoadingWindow>(); });
  LaunchToReady();
  EXPECT_THAT(TakeProblems(), Contains(HasSubstr("can not be found")));
  EXPECT_EQ(loads.events.size(), 1);
}

TEST_F(LevelSystemTest, EveryButtonLoadsOnceForTwoTapsAndIsArmedAgainLater) {
  auto& play = New<UI::PlayButton>();
  auto& restart = New<UI::RestartButton>();
  LaunchToPlaying();
  // Switching a button off and on stands for its next appearance, which is what makes it answer a
  // tap again.
  const auto reenable = [](Engine::Component& button) {
    button.SetEnabled(false);
    button.SetEnabled(true);
  };
  const auto win = [this] {
    System<GameStates::GameStateSystem>().WinGame();
    RunFrames(5);
  };
  const auto next = [] {
    System<Windows::WindowSystem>().Get<Windows::GameWonWindow>()->_NextButton();
  };
  // Each pair holds the step that arms a button and the tap itself. The next button sits in the
  // won window, so winning the game is what arms it.
  const std::pair<std::function<void()>, std::function<void()>> buttons[] = {
      {[&] { reenable(play); }, [&] { play._StartFirstLevel(); }},
      {[&] { reenable(restart); }, [&] { restart._RestartLevel(); }},
      {win, next}};

  for (const auto& [arm, tap] : buttons) {
    // The two taps in a round must give one load, and the second round fails if the button stays
    // blocked after its first use.
    for (int round = 0; round < 2; ++round) {
      loads.events.clear();
      arm();
      tap();
      tap();
      RunSeconds(1.5);
      EXPECT_EQ(loads.events.size(), 1);
    }
  }
}

TEST_F(LevelSystemTest, TheRetryButtonBlocksItsWindowUntilItNextAppears) {
  using Windows::GameFailedWindow;
  // The template goes to the front of the list so that this window, the one with a blocker, is
  // used for GameFailedWindow.
  windowTemplates.insert(windowTemplates.begin(),
                         PlainWindow<GameFailedWindow>(10, [](GameFailedWindow& window) {
                           window.blockerObject = window.Owner().AddChild("Blocker");
                         }));
  LaunchToPlaying();
  for (std::size_t round = 1; round <= 2; ++round) {
    System<GameStates::GameStateSystem>().FailGame();
    RunFrames(5);
    auto& window = *System<Windows::WindowSystem>().Get<GameFailedWindow>();
    EXPECT_FALSE(window.blockerObject->IsActiveSelf());
    window._RetryButton();
    EXPECT_TRUE(window.blockerObject->IsActiveSelf());
    RunSeconds(1.5);
    // The launch has already loaded one level, so the total is 2 after the first round and 3 after
    // the second.
    EXPECT_EQ(loads.events.size(), 1 + round);
  }
}

}  // namespace
}  // namespace Korvalo::Systems::Levels
