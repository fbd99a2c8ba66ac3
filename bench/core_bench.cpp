/*
 * Each benchmark builds its own application and finishes its set-up before Measure runs, so that
 * neither the times nor the allocation counts of a tweened frame, a one-handler event and a system
 * lookup include it.
 */
#include "allocations.h"
#include "engine/tweens/tweener.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/save_system.h"

namespace Korvalo::Bench {
namespace {

/// A whole frame in which 260 objects glide, their moves killed and restarted every 0.4 s.
void FrameOf260Moves(benchmark::State& state) {
  Engine::Application app;
  Engine::SceneObject& band = app.Scenes().CreateObject("Band");
  for (int i = 0; i < 260; ++i) band.AddChild("Sheet");

  // Flips between 0 and 1, so that each restart sends the sheets towards the other end.
  float z = 0;
  const auto restartMoves = [&] {
    z = 1 - z;
    for (const auto& sheet : band.Children()) {
      app.Tweens().Kill(*sheet);
      app.Tweens()
          .MoveZ(sheet->GetTransform(), z, 0.4F)
          .SetEase(Engine::Ease::Linear)
          .SetId(*sheet);
    }
  };
  app.Tweens().DelayedCall(band, 0.4F, restartMoves).SetLoops(Engine::Tween::forever).SetLate();

  const auto frame = [&] { app.RunFrame(1.0 / 60); };
  // 60,000 frames of 1/60 s pass 1000 s of game time, some 2500 restarts, before anything is
  // counted.
  for (int i = 0; i < 60'000; ++i) frame();
  Measure(state, frame);
}
BENCHMARK(FrameOf260Moves)->Unit(benchmark::kMicrosecond);

struct PingEvent : SignalEvent<PingEvent> {};

struct Listener final : Engine::Object {
  void OnPing(const PingEvent& /*event*/) { benchmark::DoNotOptimize(++pings); }

  std::uint64_t pings = 0;
};

void EventToOneHandler(benchmark::State& state) {
  const Engine::Application app;
  Listener listener;
  EventManager::RegisterHandler<&Listener::OnPing>(listener);
  Measure(state, [] { EventManager::Send(PingEvent::Create()); });
}
BENCHMARK(EventToOneHandler);

void LocatorLookUp(benchmark::State& state) {
  const Engine::Application app;
  const auto lookUp = [] {
    benchmark::DoNotOptimize(Korva::GetSystem<Systems::Save::SaveSystem>());
    // Makes the compiler assume that memory has changed, so that each run reads it afresh.
    benchmark::ClobberMemory();
  };
  lookUp();
  Measure(state, lookUp);
}
BENCHMARK(LocatorLookUp);

}  // namespace
}  // namespace Korvalo::Bench
