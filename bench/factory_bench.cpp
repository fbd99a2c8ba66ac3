#include <valgrind/callgrind.h>

#include "allocations.h"
#include "app/game_folders.h"
#include "drive/full_factory.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/memory_storage.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "game/bands/band_system.h"
#include "game/camera_controllers/camera_controller.h"
#include "game/machines/press_machine.h"
#include "preparer.h"

namespace Korvalo::Bench {
namespace {

constexpr double frameSeconds = 1.0 / 60;

void StartFullFactory(Drive::Driver& driver, bool withOffers) {
  driver.services.content = Launcher::OpenContent();
  Drive::StartPlaying(driver);
  Drive::BuildFullFactory(driver);
  if (withOffers) {
    EventManager::Send(Papermint::RewardedButtons::RewardedSpeedOfferEnableEvent::Create());
    EventManager::Send(Papermint::RewardedButtons::RewardedIncomeOfferEnableEvent::Create());
  }
  driver.Run(200);
}

/// Without drawing; ticks, stamps and the periodic save included. To count its instructions, one
/// case a run, since a second dump's summary has the first one's count taken off:
/// valgrind --tool=callgrind --instr-atstart=no papermint-bench --benchmark_filter=Frame/Plain
/// and divide the summary by the iterations.
void FullFactoryFrame(benchmark::State& state, bool withOffers) {
  Drive::Driver driver;
  StartFullFactory(driver, withOffers);
  Engine::Application& app = driver.App();
  CALLGRIND_START_INSTRUMENTATION;
  Measure(state, [&] { app.RunFrame(frameSeconds); });
  CALLGRIND_DUMP_STATS;
  CALLGRIND_STOP_INSTRUMENTATION;
}

// Whole periods of the save, which comes every 5400 frames.
BENCHMARK_CAPTURE(FullFactoryFrame, Plain, false)
    ->Iterations(54'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullFactoryFrame, BothOffers, true)
    ->Iterations(54'000)
    ->Unit(benchmark::kMicrosecond);

/// Moves the camera along its whole way and back, in `frames` steps.
class CameraPan {
 public:
  CameraPan(Engine::Application& app, int frames)
      : camera(app.GetStage().camera->GetTransform()), frames(frames) {
    using Papermint::CameraControllers::CameraController;
    const CameraController& limits = *app.Scenes().FindAll<CameraController>().at(0);
    minZ = limits.minZ;
    maxZ = limits.maxZ;
  }

  void Step() {
    const float along = static_cast<float>(frame++ % frames) / static_cast<float>(frames);
    const float there = 1 - std::abs(1 - 2 * along);
    camera.SetCoordinate<Engine::Axis::Z>(glm::mix(minZ, maxZ, there));
  }

 private:
  Engine::Transform& camera;
  int frames;
  int frame = 0;
  float minZ = 0;
  float maxZ = 0;
};

/// The frame that a phone runs: simulated, and then prepared for drawing at 540x960 on High as the
/// window's frame is, up to its first GL call, while the camera pans along its whole way and back
/// over one period of the save. It leaves out the uploads of the frame's instances and quads, which
/// are the driver's work, and the GL calls that only a mesh, a picture or a glyph seen for the
/// first time makes, which the warm-up has made. Counted with callgrind as FullFactoryFrame is.
void DrawnFullFactoryFrame(benchmark::State& state) {
  constexpr int framesOfAPan = 5400;
  Drive::Driver driver;
  StartFullFactory(driver, false);
  Engine::Application& app = driver.App();
  app.GetServices().renderer = std::make_shared<Preparer>(driver.Renderer());
  // Once along the way at speed, so that every mesh, picture and glyph is known.
  CameraPan warmUp(app, 100);
  for (int i = 0; i < 100; ++i) {
    warmUp.Step();
    app.RunFrame(frameSeconds);
  }
  CameraPan pan(app, framesOfAPan);
  CALLGRIND_START_INSTRUMENTATION;
  Measure(state, [&] {
    pan.Step();
    app.RunFrame(frameSeconds);
  });
  CALLGRIND_DUMP_STATS;
  CALLGRIND_STOP_INSTRUMENTATION;
  app.GetServices().renderer.reset();
}
BENCHMARK(DrawnFullFactoryFrame)->Iterations(5400)->Unit(benchmark::kMicrosecond);

/// The data folder in memory, counting the files written to it.
class CountedWrites final : public Engine::MemoryStorage {
 public:
  void Write(std::string_view path, std::string_view bytes) override {
    ++writes;
    MemoryStorage::Write(path, bytes);
  }

  int writes = 0;
};

/// Counts the frames that allocate although they have no tick and no stamp, over the hour after
/// the first. Those that save, which writes files, are counted apart.
void QuietFramesThatAllocate(benchmark::State& state) {
  Drive::Driver driver;
  const auto data = std::make_shared<CountedWrites>();
  driver.services.data = data;
  StartFullFactory(driver, false);
  Engine::Application& app = driver.App();

  bool isQuiet = true;
  const Engine::Object listener;
  const auto noteWork = [&] { isQuiet = false; };
  SystemRef<Papermint::BandSystem>()->addItemAction.Add(listener, noteWork);
  for (auto* press : app.Scenes().FindAll<Papermint::Machines::PressMachine>()) {
    press->pressAction.Add(listener, noteWork);
  }
  // The listener's handle takes one of the blocks that the run keeps for things that come and go,
  // so the warm-up comes after it.
  driver.Run(3600);

  double quiet = 0;
  double allocating = 0;
  double saving = 0;
  for ([[maybe_unused]] auto iteration : state) {
    isQuiet = true;
    const std::uint64_t before = Allocations();
    const int writesBefore = data->writes;
    app.RunFrame(frameSeconds);
    if (!isQuiet) continue;
    ++quiet;
    if (data->writes != writesBefore) {
      ++saving;
    } else if (Allocations() != before) {
      ++allocating;
    }
  }
  state.counters = {{"quiet", quiet}, {"allocating", allocating}, {"saving", saving}};
}
BENCHMARK(QuietFramesThatAllocate)->Iterations(216'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvalo::Bench
