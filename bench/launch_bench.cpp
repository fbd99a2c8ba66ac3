#include <algorithm>

#include "allocations.h"
#include "app/game_folders.h"
#include "drive/driver.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "framework/ui/windows/loading_window.h"

namespace Korvalo::Bench {
namespace {

/// How much of an object shows through the groups that it is in, as a canvas reckons it; 0 while
/// it is not drawn at all.
float Opacity(const Engine::SceneObject& object, float own) {
  if (!object.IsActiveInHierarchy()) return 0;
  float opacity = own;
  for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
    const auto* group = at->Get<Engine::CanvasGroup>();
    if (group && group->IsEnabled()) opacity *= std::clamp(group->alpha, 0.0F, 1.0F);
  }
  return opacity;
}

bool ShowsTheSwipeHand(Engine::Application& app) {
  Engine::SceneManager& scenes = app.Scenes();
  const auto* tutorial = scenes.Find<Systems::Tutorials::SwipeHandTutorial>();
  const auto* cover = scenes.Find<Systems::Windows::LoadingWindow>();
  const Engine::Image* hand = tutorial ? tutorial->handImage.Get() : nullptr;
  return hand && hand->IsEnabled() && Opacity(hand->Owner(), hand->Alpha()) > 0 &&
         (!cover || Opacity(cover->Owner(), 1) == 0);
}

/// From the launch to the first frame in which the swipe hand is drawn and the loading cover has
/// faded out all the way, the frames passing as fast as they can. Left out: drawing those frames
/// (there is no renderer, so no context, shader, mesh or atlas is made), and the wait of each frame
/// for its turn on a screen: add game_seconds, the time that the frames told the game had passed.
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
  state.counters["frames"] = frames;
  state.counters["game_seconds"] = frames / Drive::Driver::defaultFrameRate;
}
BENCHMARK(LaunchToSwipeHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvalo::Bench
