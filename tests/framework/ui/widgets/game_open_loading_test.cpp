/*
 * Runs a loading bar with the game clock stopped, feeds it a higher cap, and lets the scene-loaded
 * event fill and destroy it.
 */
#include "framework/ui/widgets/game_open_loading.h"

#include "support/engine_test.h"

namespace Korvalo::UI {
namespace {

using GameOpenLoadingTest = Testing::EngineTest;

TEST_F(GameOpenLoadingTest, CreepsToEachCapInRealTimeThenFillsAndGoes) {
  Engine::Handle<GameOpenLoading> bar;
  LoadScene([&](Engine::SceneObject& root) {
    Engine::SceneObject& holder = root.AddChild("Bar");
    bar = holder.Add<GameOpenLoading>();
    bar->slider = holder.Add<Engine::Slider>();
    bar->percentageText = holder.Add<Engine::Text>();
  });
  const auto shownAfter = [&](double seconds) {
    RunSeconds(seconds);
    return bar->percentageText->text;
  };

  // A bar that counted game time would stand still here.
  App().GetTime().SetScale(0);
  for (const char* shown : {"5%", "10%", "15%", "20%", "20%", "20%"}) {
    EXPECT_EQ(shownAfter(0.2), shown);
  }
  EventManager::Send(SetGameOpenLoadingPercentageEvent::Create(80));
  // The bar gains 25% a second: 2.2 s take it from 20% to 75%, and the next second would reach
  // 100% but stops at the cap of 80%.
  EXPECT_EQ(shownAfter(2.2), "75%");
  EXPECT_EQ(shownAfter(1), "80%");
  EXPECT_NEAR(bar->slider->Value(), 0.8, 1e-5);

  App().GetTime().SetScale(1);
  EventManager::Send(Systems::Scenes::Events::GameSceneLoadedEvent::Create({}));
  EXPECT_EQ(shownAfter(0.35), "100%");
  RunSeconds(0.05);
  EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace Korvalo::UI
