#include <algorithm>

#include "allocations.h"
#include "app/game_folders.h"
#include "drive/driver.h"
#include "drive/full_factory.h"
#include "engine/scene/scene_manager.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "game/camera_controllers/camera_controller.h"
#include "preparer.h"

namespace Korvalo::Bench {
namespace {

/// The full factory at 540x960.
class FactoryInView {
 public:
  FactoryInView() {
    game.services.content = Launcher::OpenContent();
    Drive::StartPlaying(game);
    Drive::BuildFullFactory(game);
  }

  /// 0 is the head of the bands, and 100 the palettes.
  void PanTo(std::int64_t percent) {
    using Papermint::CameraControllers::CameraController;
    const CameraController& limits = *game.App().Scenes().FindAll<CameraController>().at(0);
    game.App().GetStage().camera->GetTransform().SetCoordinate<Engine::Axis::Z>(
        glm::mix(limits.minZ, limits.maxZ, static_cast<float>(percent) / 100));
  }

  void Draw() { game.App().Draw(game.Renderer()); }

  Drive::Driver game;
};

/// From the scene to batches: culling, canvases, sorting and typesetting, but not the uploads.
void PrepareDrawing(benchmark::State& state) {
  FactoryInView factory;
  factory.PanTo(state.range(0));
  factory.Draw();
  Preparer preparer(factory.game.Renderer());
  Measure(state, [&] { factory.game.App().Draw(preparer); });
}
BENCHMARK(PrepareDrawing)->ArgName("pan")->DenseRange(0, 100, 50)->Unit(benchmark::kMicrosecond);

/// A whole frame, to its last pixel. The CPU column adds up all the rasteriser's threads.
void DrawFrame(benchmark::State& state) {
  FactoryInView factory;
  factory.game.App().Settings().qualityLevel = static_cast<int>(state.range(0));
  factory.PanTo(state.range(1));
  factory.Draw();
  for ([[maybe_unused]] auto iteration : state) factory.Draw();
  state.SetLabel(std::string(Engine::qualityLevelNames.at(state.range(0))));
  state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DrawFrame)
    ->ArgNames({"quality", "pan"})
    ->ArgsProduct({{0, 1, 2}, {0, 50, 100}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The camera's whole way on High, in a running game, so that puffs and sparks come and go.
void DrawPan(benchmark::State& state) {
  FactoryInView factory;
  int mostDrawCalls = 0;
  std::int64_t percent = 0;
  for ([[maybe_unused]] auto iteration : state) {
    factory.game.Run(1.0 / 30, 30);
    factory.PanTo(percent++);
    factory.Draw();
    mostDrawCalls = std::max(mostDrawCalls, factory.game.Renderer().DrawCalls());
  }
  state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(DrawPan)->Iterations(101)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace Korvalo::Bench
