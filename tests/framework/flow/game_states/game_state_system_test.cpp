/*
 * Drives the game state machine through its moves and checks the events it sends, the windows it
 * shows and the counters it keeps. The fixture's trace notes the names of six state events in the
 * order they are sent, and Take empties it, so a test that cares about later events calls Take
 * once after the launch to drop those of the start-up. Moves are made through Machine(), and
 * frames or seconds are run afterwards where windows or delayed moves have to catch up.
 */
#include "framework/flow/game_states/game_state_system.h"

#include "engine/data/asset_library.h"
#include "support/event_trace.h"
#include "support/framework_test.h"

namespace Korvalo::Systems::GameStates {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

class GameStateSystemTest : public Testing::FrameworkTest {
 protected:
  static GameStateSystem& Machine() { return System<GameStateSystem>(); }

  Testing::EventTrace<Events::GameReadyEvent, Events::GamePlayingEvent, Events::GamePlayingEndEvent,
                      Events::GamePausedEvent, Events::GameWonEvent, Events::GameFailedEvent>
      trace;
};

TEST_F(GameStateSystemTest, EachStateSendsItsEventAndShowsOnlyItsWindow) {
  LaunchToPlaying();
  trace.Take();
  // The five frames give the windows time to follow the state change before they are read.
  const auto shown = [this] {
    RunFrames(5);
    auto& windows = System<Windows::WindowSystem>();
    return std::array{windows.IsVisible<Windows::GamePlayWindow>(),
                      windows.IsVisible<Windows::GameWonWindow>(),
                      windows.IsVisible<Windows::GameFailedWindow>()};
  };

  Machine().PauseGame();
  EXPECT_THAT(shown(), ElementsAre(false, false, false));
  Machine().ResumeGame();
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
  Machine().WinGame();
  EXPECT_THAT(shown(), ElementsAre(false, true, false));
  Machine().FailGame();
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
  // GamePlayingEndEvent comes twice because playing is left twice, by the pause and by the win.
  // FailGame leaves the won state, so no end event goes before GameFailedEvent.
  EXPECT_THAT(trace.Take(),
              ElementsAre("GamePlayingEndEvent", "GamePausedEvent", "GamePlayingEvent",
                          "GamePlayingEndEvent", "GameWonEvent", "GameFailedEvent"));
}

TEST_F(GameStateSystemTest, OnlyAForcedMoveRestartsTheCurrentState) {
  LaunchToPlaying();
  trace.Take();
  // Playing is already the current state: the counter goes from 1 to 2, but no state is left or
  // entered, hence the empty trace.
  Machine().StartGame();
  EXPECT_EQ(Machine().GamesStarted(), 2);
  EXPECT_THAT(trace.Take(), IsEmpty());

  Machine().MoveToState(typeid(GamePlayingState), true);
  EXPECT_THAT(trace.Take(), ElementsAre("GamePlayingEndEvent", "GamePlayingEvent"));
}

TEST_F(GameStateSystemTest, AMoveToAnUnlistedStateLeavesTheOldOneRunning) {
  LaunchToPlaying();
  // With the paused state gone from the list the move has no target. It must throw before the
  // playing state is left, or the win below would start from a broken machine.
  std::erase_if(Machine().gameStates,
                [](const auto& state) { return dynamic_cast<GamePausedState*>(state.get()); });
  EXPECT_THAT([] { Machine().PauseGame(); },
              ThrowsMessage<std::invalid_argument>(
                  StrEq("There is no state for Korvalo.Systems.GameStates.GamePausedState in the "
                        "Game State List!")));
  Machine().WinGame();
  EXPECT_TRUE(Machine().IsGameWon());
}

TEST_F(GameStateSystemTest, AMoveWaitsForTheDelayOfTheStateThatIsLeft) {
  content->files["ready.json"] = R"({"delayForNextState": 0.5})";
  // The replacement has to be in place before the machine starts, so it is made while the first
  // scene is built. Index 1 is the slot of the ready state.
  firstScene = [this](Engine::SceneObject& root) {
    root.GetInChildren<GameStateSystem>()->gameStates[1] =
        App().Assets().Load<GameReadyState>("ready.json");
  };
  LaunchToReady();
  Machine().StartGame();
  RunSeconds(0.25);
  // At 0.25 s the first move is still waiting, so this second one waits beside it. At 0.45 s
  // neither has happened; at 0.5 s the game starts, and the failure that would be due at 0.75 s is
  // dropped.
  Machine().FailGame();
  RunSeconds(0.2);
  EXPECT_FALSE(Machine().IsGamePlaying());
  RunSeconds(1);
  EXPECT_TRUE(Machine().IsGamePlaying()) << "Leaving the ready state cancels the second move.";
}

TEST_F(GameStateSystemTest, LeavingReadyAtOnceShowsNoHand) {
  LaunchToPlaying();
  RunSeconds(1);
  Machine().MoveToState(typeid(GameReadyState), true);
  // No frame runs between entering and leaving the ready state, so a hand that was still to be
  // shown must be called off on leaving.
  Machine().PauseGame();
  RunFrames(10);
  EXPECT_EQ(App().Scenes().Find<Tutorials::SwipeHandTutorial>(), nullptr);
}

TEST_F(GameStateSystemTest, SavesItsCountersAndCanStartInTheLastState) {
  LaunchToPlaying();
  Machine().WinGame();
  Machine().FailGame();
  Machine().StartGame();
  Machine().SetIsNewUser(false);
  PauseAndRestart();

  firstScene = [](Engine::SceneObject& root) {
    root.GetInChildren<GameStateSystem>()->useHistoryForInitialState = true;
  };
  Launch();
  EXPECT_TRUE(Machine().IsGamePlaying());
  // The history itself starts afresh with the restored state as its one entry, and restoring the
  // playing state does not count as another started game.
  EXPECT_EQ(Machine().GameStateHistory().size(), 1);
  EXPECT_EQ(std::tuple(Machine().GamesStarted(), Machine().GamesWon(), Machine().GamesFailed(),
                       Machine().IsNewUser()),
            std::tuple(2, 1, 1, false));
}

}  // namespace
}  // namespace Korvalo::Systems::GameStates
