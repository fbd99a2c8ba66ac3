/*
 * Runs the whole framework from the first scene to play, and through reloads, to check that its
 * systems work together in the right order. Every test runs twice: once without a save, and once
 * after SetUp has played a first run, changed some saved values and restarted. Helpers move the
 * game on by frames, seconds or taps, and the trace, the cover's alpha and the handles show what
 * happened on the way. The event orders expected here are part of the contract between the
 * systems.
 */
#include "engine/tweens/tweener.h"
#include "framework/flow/scenes/scene_events.h"
#include "framework/ui/input/input_events.h"
#include "framework/ui/widgets/game_open_loading.h"
#include "support/event_trace.h"
#include "support/framework_test.h"

namespace Korvalo::Systems {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using GameStates::GameStateSystem;
using Tutorials::SwipeHandTutorial;

using Trace =
    Testing::EventTrace<GameStates::Events::GameInitialEvent, GameStates::Events::GameReadyEvent,
                        GameStates::Events::GamePlayingEvent,
                        GameStates::Events::GamePlayingEndEvent, Levels::Events::LevelUnloadedEvent,
                        Levels::Events::LevelLoadedEvent, Scenes::Events::GameSceneUnloadedEvent,
                        Scenes::Events::GameSceneLoadedEvent, Input::FirstInputEvent,
                        Input::Events::PointerDownEvent>;

/// Lives in the game scene, so every reload destroys it and makes another.
class ShopSystem final : public BaseSystem<ShopSystem> {
 public:
  int bought = 0;

 private:
  // The value is kept under this key, which lets the count outlive both the object and the run.
  void DeclareSavedFields(SavedFields& fields) override { fields.SavedAs("Shop.Bought", bought); }
};

/// Notes what an ordinary component finds when it wakes.
struct Witness final : Engine::Component {
  // Reads the other systems from its own wake-up, so the fields record which of them were ready by
  // then. A system that woke later would leave an empty history, a missing menu or a wrong level
  // number behind.
  void OnWake() override {
    hasState = !Owner().Require<GameStateSystem>().GameStateHistory().empty();
    levelNumber = Owner().Require<Levels::LevelSystem>().HighestLevelNumber();
    hasMainMenu = App().Scenes().Find<Windows::MainMenuWindow>() != nullptr;
    hasScenes = Korva::IsRegistered(Owner().Require<Scenes::SceneSystem>());
  }

  bool hasState = false;
  bool hasMainMenu = false;
  bool hasScenes = false;  // The scene system wakes after all ordinary components.
  int levelNumber = 0;
};

/// The parameter says whether an earlier run has left a save.
class StartUpTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // Runs at each launch, so in a later run the two handles point to the objects of the second
    // launch and not to those SetUp made.
    firstScene = [this](Engine::SceneObject& root) {
      witness = root.FindDescendant("Systems")->Add<Witness>();
      Engine::SceneObject& holder = root.AddChild("LoadingBar");
      bar = holder.Add<UI::GameOpenLoading>();
      bar->slider = holder.Add<Engine::Slider>();
      bar->percentageText = holder.Add<Engine::Text>();
    };
    gameScene = [](Engine::SceneObject& root) { root.AddChild("Shop").Add<ShopSystem>(); };
    if (!IsLaterRun()) return;
    LaunchToPlaying();
    // These changes are made before the pause and restart, so they are part of the save that the
    // test itself starts from: two items bought and level 2 reached.
    System<ShopSystem>().bought = 2;
    System<Levels::LevelSystem>().IncreaseLevel();
    PauseAndRestart();
  }

  static bool IsLaterRun() { return GetParam(); }

  template <class Window>
  bool Shows() {
    // The window may not exist yet or may be gone, so a missing one counts as not shown.
    const Window* window = App().Scenes().Find<Window>();
    return window && window->IsVisible();
  }

  float CoverAlpha() {
    return App().Scenes().Find<Windows::LoadingWindow>()->GetCanvasGroup().alpha;
  }

  // Stops at the first frame in which the condition holds, which lets a test look at that exact
  // moment. The limit of 120 frames turns a wait without end into a failure.
  template <class Condition>
  void RunUntil(Condition isMet) {
    for (int frame = 0; frame < 120 && !isMet(); ++frame) RunFrames();
    ASSERT_TRUE(isMet());
  }

  void RunUntilReady() {
    RunUntil([] {
      return dynamic_cast<GameStates::GameReadyState*>(
                 &System<GameStateSystem>().CurrentGameState()) != nullptr;
    });
  }

  // The tap starts the game from the ready state, so the load must have ended and the cover must
  // be gone before it; 1.5 seconds allow for both.
  void ReloadAndPlay() {
    System<Levels::LevelSystem>().ConfigureAndLoadLevel();
    RunSeconds(1.5);
    Tap();
    RunSeconds(1);
  }

  // Counts everything that a reload could leave behind, from objects and routines to tweens,
  // windows and event handlers. Two equal results mean that nothing has piled up in between.
  auto Census() {
    return std::tuple(
        App().ObjectCount(), App().Routines().Count(), App().SecondScheduler().Count(),
        App().Tasks().Count(), App().Tweens().Count(), App().Scenes().LoadedScenes().size(),
        System<Windows::WindowSystem>().Windows().size(), EventManager::HandlerCount());
  }

  Engine::Handle<Witness> witness;
  Engine::Handle<UI::GameOpenLoading> bar;
};

TEST_P(StartUpTest, GoesFromTheFirstSceneToPlaying) {
  Trace trace;
  Launch();
  EXPECT_THAT(trace.Take(), ElementsAre("GameInitialEvent"));
  // Ordinary components may rely on the state, the level and the main menu when they wake, but not
  // yet on the scene system.
  EXPECT_TRUE(witness->hasState && witness->hasMainMenu);
  EXPECT_FALSE(witness->hasScenes);
  EXPECT_EQ(witness->levelNumber, IsLaterRun() ? 2 : 1);
  EXPECT_EQ(bar->percentageText->text, "0%");

  RunFrames();
  // One frame after the launch the cover is already opaque, so the player does not see the scenes
  // being put together.
  EXPECT_EQ(CoverAlpha(), 1) << "The first load must not fade in.";
  RunUntilReady();
  EXPECT_THAT(trace.Take(), ElementsAre("LevelUnloadedEvent", "GameSceneLoadedEvent",
                                        "GameReadyEvent", "LevelLoadedEvent"))
      << "The trace is the oldest handler, so it hears of the level last.";
  EXPECT_EQ(CoverAlpha(), 1);
  EXPECT_EQ(bar->percentageText->text, "100%");
  // The content in the active scene follows the saved level: level 2 in the later run, level 1 in
  // the first.
  EXPECT_TRUE(
      App().Scenes().ActiveScene().Root().FindDescendant(IsLaterRun() ? "level2" : "level1"));

  RunSeconds(0.15);
  EXPECT_NEAR(CoverAlpha(), 0.55, 0.1);
  // The cover is about half faded and still lies over the game, so this tap must not count as the
  // first input.
  Tap();
  EXPECT_THAT(trace.Take(), IsEmpty()) << "The fading cover must take the touch.";

  RunSeconds(0.5);
  EXPECT_EQ(CoverAlpha(), 0);
  // The loading bar belongs to the start-up alone and is destroyed once the game is ready.
  EXPECT_FALSE(bar);
  EXPECT_FALSE(Shows<Windows::MainMenuWindow>());
  EXPECT_TRUE(Shows<SwipeHandTutorial>());

  Tap();
  // The first input starts the game before the general pointer event goes out, so handlers of that
  // event already find the game playing.
  EXPECT_THAT(trace.Take(), ElementsAre("FirstInputEvent", "GamePlayingEvent", "PointerDownEvent"));
  RunSeconds(0.5);
  EXPECT_TRUE(Shows<Windows::GamePlayWindow>());
  EXPECT_FALSE(Shows<SwipeHandTutorial>());
  // SetUp has started one game in the later run, and the tap above adds the second.
  EXPECT_EQ(System<GameStateSystem>().GamesStarted(), IsLaterRun() ? 2 : 1);
  EXPECT_EQ(System<ShopSystem>().bought, IsLaterRun() ? 2 : 0);
}

TEST_P(StartUpTest, AReloadFadesInAndLeadsToPlayAgain) {
  LaunchToPlaying();
  // The handle shows at the end that the same window was hidden and shown again, not destroyed and
  // remade.
  const Engine::Handle<Windows::GamePlayWindow> playWindow =
      App().Scenes().Find<Windows::GamePlayWindow>();
  Trace trace;

  System<Levels::LevelSystem>().ConfigureAndLoadLevel();
  RunSeconds(0.25);
  EXPECT_NEAR(CoverAlpha(), 0.8, 0.1);
  EXPECT_THAT(trace.Take(), IsEmpty()) << "Nothing may change before the screen is covered.";

  RunUntilReady();
  // Unlike at the start-up, the level is loaded while the old state is still playing, so
  // LevelLoadedEvent comes before the two state events.
  EXPECT_THAT(trace.Take(),
              ElementsAre("LevelUnloadedEvent", "GameSceneUnloadedEvent", "GameSceneLoadedEvent",
                          "LevelLoadedEvent", "GamePlayingEndEvent", "GameReadyEvent"));
  RunSeconds(0.5);
  EXPECT_FALSE(Shows<Windows::GamePlayWindow>());
  EXPECT_TRUE(Shows<SwipeHandTutorial>());

  Tap();
  RunSeconds(0.5);
  EXPECT_TRUE(System<GameStateSystem>().IsGamePlaying());
  EXPECT_TRUE(playWindow && playWindow->IsVisible());
}

TEST_P(StartUpTest, ReloadsLeakNothingAndLoseNothing) {
  LaunchToPlaying();
  RunSeconds(1);
  // One reload is made before the first count, so that states after a reload are compared with
  // each other.
  ReloadAndPlay();
  const auto before = Census();

  for (int bought = 5; bought < 8; ++bought) {
    // The shop dies with its scene, so the handle must turn false, and the count has to reach the
    // new shop through the save.
    const Engine::Handle<ShopSystem> shop = System<ShopSystem>();
    shop->bought = bought;
    ReloadAndPlay();
    EXPECT_FALSE(shop);
    EXPECT_EQ(System<ShopSystem>().bought, bought);
    EXPECT_EQ(Census(), before);
  }

  PauseAndRestart();
  LaunchToReady();
  // The loop ended with 7, which must now also survive the end of the run.
  EXPECT_EQ(System<ShopSystem>().bought, 7);
}

TEST_P(StartUpTest, ALoadAskedForDuringTheFadeOutStillUncoversTheScreen) {
  LaunchToPlaying();
  System<Levels::LevelSystem>().ConfigureAndLoadLevel();
  RunUntilReady();
  // Two frames after the ready state begins the cover is still fading out. The new load must take
  // over from that fade and still end with a clear screen.
  RunFrames(2);
  ReloadAndPlay();
  EXPECT_EQ(CoverAlpha(), 0);
  EXPECT_TRUE(System<GameStateSystem>().IsGamePlaying());
}

INSTANTIATE_TEST_SUITE_P(Runs, StartUpTest, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Later" : "First"; });

}  // namespace
}  // namespace Korvalo::Systems
