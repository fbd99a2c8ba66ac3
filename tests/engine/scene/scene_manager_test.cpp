/*
 * Loads, unloads and replaces scenes through the scene manager and checks how a child's pose
 * answers to its parent. Asynchronous requests take effect only while frames run, so what they
 * change is checked after RunFrames. Handles serve as the proof of life: they turn false once
 * their scene or object is gone.
 */
#include "support/engine_test.h"
#include "support/matchers.h"

namespace Korvalo::Engine {
namespace {

using Testing::IsAt;
using SceneManagerTest = Testing::EngineTest;

TEST_F(SceneManagerTest, LoadsAndUnloadsAcrossFramesWithNotices) {
  SceneManager& scenes = App().Scenes();
  scenes.AddToBuildList(
      {"Scenes/Game.scene", [](SceneObject& root) { root.AddChild("a").tag = "A"; }});
  Scene& main = LoadScene({});
  std::string trace;
  scenes.sceneLoaded.Add(main, [&](Scene& scene, LoadSceneMode) { trace += scene.Name(); });
  scenes.sceneUnloaded.Add(main, [&](Scene& scene) { trace += " -" + scene.Path(); });

  const Task<Handle<Scene>> load = scenes.LoadAsync("Game");
  EXPECT_FALSE(load.IsDone());
  RunFrames();
  ASSERT_TRUE(scenes.FindWithTag("A"));
  // The loaded scene joins beside `main` without becoming active; that takes the explicit call
  // below.
  EXPECT_EQ(&scenes.ActiveScene(), &main);
  scenes.SetActiveScene(*load.Result());
  // Made while Game is active, so it belongs to that scene and must go with it.
  const Handle<SceneObject> late = NewObject();

  scenes.UnloadAsync(load.Result());
  RunFrames();
  EXPECT_EQ(trace, "Game -Scenes/Game.scene");
  EXPECT_FALSE(load.Result() || late || scenes.FindWithTag("A"));
  EXPECT_EQ(&scenes.ActiveScene(), &main);
}

TEST_F(SceneManagerTest, ASingleLoadReplacesAllButThePersistentSceneUnlessItsBuilderFails) {
  SceneManager& scenes = App().Scenes();
  const Handle<Scene> first = LoadScene({});
  const Handle<SceneObject> survivor = scenes.PersistentScene().Root().AddChild("survivor");
  const SceneDefinition broken{"Broken", [](SceneObject&) { throw std::runtime_error("broken"); }};
  // The failed builder must leave the old scene loaded, though the mode is Single.
  EXPECT_THROW(scenes.Load(broken, LoadSceneMode::Single), std::runtime_error);
  EXPECT_TRUE(first);

  scenes.Load(SceneDefinition{"Second"}, LoadSceneMode::Single);
  EXPECT_FALSE(first);
  EXPECT_TRUE(survivor);
}

TEST_F(SceneManagerTest, AChildFollowsItsParentAndCanKeepItsWorldPoseWhenItMoves) {
  Transform& parent = NewObject().GetTransform();
  SceneObject& child = parent.Owner().AddChild("child");
  child.GetTransform().SetLocalPosition({0, 0, 1});
  EXPECT_THAT(child.GetTransform().Position(), IsAt(0, 0, 1));
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  // Scale 2 stretches (0, 0, 1) to (0, 0, 2), and the quarter turn about Y carries +Z onto +X.
  EXPECT_THAT(child.GetTransform().Position(), IsAt(2, 0, 0));

  Transform& other = NewObject().GetTransform();
  other.SetLocalPosition({5, 5, 5});
  other.SetLocalEulerAngles({30, -100, 70});
  EXPECT_THAT(other.LocalEulerAngles(), IsAt(30, -100, 70));
  child.SetParent(other.Owner());
  EXPECT_THAT(child.GetTransform().Position(), IsAt(2, 0, 0));
  EXPECT_THAT(child.GetTransform().Forward(), IsAt(1, 0, 0));
  EXPECT_THAT(child.GetTransform().LossyScale(), IsAt(2, 2, 2));
}

}  // namespace
}  // namespace Korvalo::Engine
