/*
 * Checks which scenes stay, go and arrive when the scene system loads one, and which events and
 * fades go with it. The constructor puts three scenes in the build list, as a scene outside it
 * cannot be loaded. Loads run over several frames, so tests run frames before they read the names
 * from Loaded or the events in the trace. Many pass LoadingType::None, which leaves the fades out.
 */
#include "framework/flow/scenes/scene_system.h"

#include "framework/flow/scenes/example.h"
#include "framework/flow/scenes/scene_events.h"
#include "support/event_trace.h"
#include "support/framework_test.h"

namespace Korvalo::Systems::Scenes {
namespace {

using ::testing::ElementsAre;
using Windows::LoadingType;

class SceneSystemTest : public Testing::FrameworkTest {
 protected:
  SceneSystemTest() {
    for (const char* path : {"Scenes/A.scene", "Scenes/B.scene", "Scenes/First.scene"}) {
      App().Scenes().AddToBuildList({path, {}});
    }
  }

  static SceneSystem& TheSystem() { return System<SceneSystem>(); }

  std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (const auto& scene : App().Scenes().LoadedScenes()) names.emplace_back(scene->Name());
    return names;
  }

  Testing::EventTrace<Events::SceneLoadedEvent, Events::SceneUnloadedEvent,
                      Events::GameSceneLoadedEvent, Events::GameSceneUnloadedEvent>
      trace;
};

TEST_F(SceneSystemTest, LoadsEachPermanentSceneOnceAndKeepsIt) {
  firstScene = [](Engine::SceneObject& root) {
    // The list holds a scene that is already open, a new one, one that is not in the build list,
    // and the new one again by its short name. Only A may be added, and only once.
    root.GetInChildren<SceneSystem>()->permanentScenes = {
        {"Scenes/First.scene"}, {"Scenes/A.scene"}, {"Scenes/Missing.scene"}, {"A"}};
  };
  LaunchToReady();
  // Order index 0 clears away the game scene, but First and A are permanent and stay.
  TheSystem().LoadScene("Scenes/B.scene", 0, LoadingType::None);
  RunFrames(10);
  EXPECT_THAT(Loaded(), ElementsAre("First", "A", "B"));
}

TEST_F(SceneSystemTest, UnloadsFromTheOrderIndexNewestFirst) {
  LaunchToReady();
  trace.Take();
  // Game holds order index 0, so loading at index 1 leaves it alone and puts A after it.
  TheSystem().LoadScene("Scenes/A.scene", 1, LoadingType::None);
  RunFrames(10);
  EXPECT_THAT(Loaded(), ElementsAre("First", "Game", "A"));
  EXPECT_EQ(App().Scenes().ActiveScene().Name(), "A");
  EXPECT_THAT(trace.Take(), ElementsAre("SceneLoadedEvent"));

  // Index 0 now covers both Game and A. A goes first, which gives the lone SceneUnloadedEvent,
  // then the old Game, and then Game is loaded anew. For the game scene its own event comes before
  // the general one.
  TheSystem().LoadScene(gameScenePath, 0, LoadingType::None);
  RunFrames(10);
  EXPECT_THAT(Loaded(), ElementsAre("First", "Game"));
  EXPECT_THAT(trace.Take(),
              ElementsAre("SceneUnloadedEvent", "GameSceneUnloadedEvent", "SceneUnloadedEvent",
                          "GameSceneLoadedEvent", "SceneLoadedEvent"));
}

TEST_F(SceneSystemTest, AnUnknownSceneChangesNothing) {
  LaunchToReady();
  // The callback must not run when nothing is loaded, so running it fails the test.
  TheSystem().LoadScene("Nowhere", 0, LoadingType::None, [] { ADD_FAILURE(); });
  RunFrames(10);
  EXPECT_THAT(TakeProblems(), ElementsAre("Nowhere is not a valid scene!"));
  EXPECT_THAT(Loaded(), ElementsAre("First", "Game"));
}

TEST_F(SceneSystemTest, ACallbackWaitsForTheOtherLoadsUnderWay) {
  LaunchToReady();
  std::vector<std::string> seen;
  // Index 5 lies beyond the open scenes, so neither load takes anything away.
  TheSystem().LoadScene("Scenes/A.scene", 5, LoadingType::None, [&] { seen = Loaded(); });
  RunFrames();
  // B is asked for one step after A. The callback of A must still find B in the list, so it has to
  // wait until both loads are done.
  TheSystem().LoadScene("Scenes/B.scene", 5, LoadingType::None);
  RunFrames(10);
  EXPECT_THAT(seen, ElementsAre("First", "Game", "A", "B"));
}

TEST_F(SceneSystemTest, TheLoadingTypeChoosesTheFades) {
  LaunchToReady();
  const auto& cover =
      System<Windows::WindowSystem>().Get<Windows::LoadingWindow>()->GetCanvasGroup();
  // Each row gives the cover's alpha when the callback runs and after the load. The order of rows
  // matters: InOnly leaves the screen covered, so the OutOnly after it starts from 1, while the
  // earlier OutOnly starts uncovered and stays at 0.
  for (const auto& [type, during, after] : {std::tuple(LoadingType::None, 0, 0),
                                            {LoadingType::InAndOut, 1, 0},
                                            {LoadingType::OutOnly, 0, 0},
                                            {LoadingType::InOnly, 1, 1},
                                            {LoadingType::OutOnly, 1, 0}}) {
    // No alpha can be -1, so this value remains only if the callback never ran.
    float alphaAtCallback = -1;
    TheSystem().LoadScene("Scenes/A.scene", 1, type, [&] { alphaAtCallback = cover.alpha; });
    RunSeconds(1);
    EXPECT_EQ(alphaAtCallback, during);
    EXPECT_EQ(cover.alpha, after);
  }
}

TEST_F(SceneSystemTest, TheExampleReloadsTheGameSceneAfterFiveSeconds) {
  LaunchToReady();
  // The handle follows this one scene object. It turns false when that object is unloaded, though
  // a new scene named Game is open by then.
  const Engine::Handle<Engine::Scene> scene = App().Scenes().FindLoaded("Game");
  New<Example::GameSceneTest>();
  RunSeconds(5);
  EXPECT_TRUE(scene);
  RunSeconds(1);
  EXPECT_FALSE(scene);
  EXPECT_TRUE(TheSystem().IsSceneOpen("Game"));
}

}  // namespace
}  // namespace Korvalo::Systems::Scenes
