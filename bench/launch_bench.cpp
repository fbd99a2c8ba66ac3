#include "allocations.h"
#include "app/game_folders.h"
#include "drive/driver.h"
#include "engine/scene/scene_manager.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "framework/ui/windows/loading_window.h"
#include "framework/ui/windows/window_extentions.h"

namespace Korvalo::Bench {
namespace {

bool ShowsTheSwipeHand(Engine::Application& app) {
  Engine::SceneManager& scenes = app.Scenes();
  return IWindowExtentions::IsVisible(scenes.Find<Systems::Tutorials::SwipeHandTutorial>()) &&
         !IWindowExtentions::IsVisible(scenes.Find<Systems::Windows::LoadingWindow>());
}

/// From the launch to the first frame in which the swipe hand shows and no cover hides it, the
/// frames passing as fast as they can. On a screen each frame also waits for its turn: add
/// game_seconds, the time that the frames told the game had passed.
void LaunchToSwipeHand(benchmark::State& state) {
  Drive::Driver driver;
  driver.services.content = Launcher::OpenContent();
  int frames = 0;
  for ([[maybe_unused]] auto iteration : state) {
    driver.Launch();
    for (frames = 0; !ShowsTheSwipeHand(driver.App()); ++frames) {
      driver.App().RunFrame(1 / Drive::Driver::defaultFrameRate);
    }
    state.PauseTiming();
    driver.Kill();
    state.ResumeTiming();
  }
  state.counters["game_seconds"] = frames / Drive::Driver::defaultFrameRate;
}
BENCHMARK(LaunchToSwipeHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvalo::Bench
