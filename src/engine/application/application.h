#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_store.h"
#include "engine/core/time.h"
#include "engine/routines/scheduler.h"
#include "engine/services/services.h"

namespace Korvalo::Engine {

class Canvases;
class AssetLibrary;
class LifeCycle;
class PhysicsWorld;
class PointerSystem;
class Pools;
class Preferences;
class SceneManager;
class Stage;
class StreamingService;
class Tweener;

/// What is fixed for a whole run.
struct LaunchOptions {
  std::string productName = "Papermint";
  std::uint64_t seed = 1;
  /// A developer's run, in which adverts are passed over and safe areas can be simulated.
  bool isEditor = false;
  /// Standard error unless set.
  LogSink logSink;
};

/// What the game asks of the process; the platform layer reads it every frame.
struct ProcessSettings {
  int targetFrameRate = 60;
  /// A position in qualityLevelNames.
  int qualityLevel = 2;
  bool screenNeverSleeps = false;
  bool simulateMouseWithTouches = true;
};

/// One run of the game. It owns the scenes, the clocks, the schedulers and all class-wide state,
/// so destroying it and making another is a true restart. One exists at a time.
class Application {
 public:
  explicit Application(Services services = {}, LaunchOptions options = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Sends the quit notice, unless Quit has, and destroys every object.
  ~Application();

  /// For code that is not a component and was handed nothing.
  static Application& Current() { return *PerRun<Self>().application; }

  /// `elapsedSeconds` of real time have passed since the last frame. Does nothing while paused.
  void RunFrame(double elapsedSeconds);
  /// Draws the scene as it stands, without advancing it.
  void Draw(Renderer& renderer);

  /// Sends the pause or the resume notice, whether or not the state changes.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }
  /// Sends the quit notice, once.
  void Quit();

  Services& GetServices() { return services; }
  const LaunchOptions& Options() const { return options; }
  ProcessSettings& Settings() { return settings; }
  Screen GetScreen() const { return services.device->GetScreen(); }
  Time& GetTime() { return time; }
  Random& GetRandom() { return random; }

  /// Runs the components' routines; start those through Component::StartRoutine.
  Scheduler& Routines() { return routines; }
  /// For routines that belong to no component.
  Scheduler& SecondScheduler() { return secondScheduler; }
  /// For Task.
  Scheduler& Tasks() { return tasks; }

  AssetLibrary& Assets() { return *assets; }
  Preferences& GetPreferences() { return *preferences; }
  StreamingService& Streaming() { return *streaming; }
  SceneManager& Scenes() { return *scenes; }
  Tweener& Tweens() { return *tweens; }
  Pools& GetPools() { return *pools; }
  PhysicsWorld& Physics() { return *physics; }
  Stage& GetStage() { return *stage; }
  Canvases& GetCanvases() { return *canvases; }
  PointerSystem& Pointers() { return *pointers; }

  int ObjectCount() const;

 private:
  struct Self {
    Application* application = nullptr;
  };

  RunStore store;  // First, so that it goes last.
  Services services;
  LaunchOptions options;
  ProcessSettings settings;
  Time time;
  Random random;
  bool paused = false;
  bool quitting = false;

  Scheduler routines{time};
  Scheduler secondScheduler{time};
  Scheduler tasks{time};
  std::unique_ptr<AssetLibrary> assets;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Tweener> tweens;
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<Stage> stage;
  std::unique_ptr<Canvases> canvases;
  std::unique_ptr<PointerSystem> pointers;
  std::unique_ptr<LifeCycle> lifeCycle;
  std::unique_ptr<SceneManager> scenes;
  std::unique_ptr<Pools> pools;
  std::unique_ptr<StreamingService> streaming;
};

}  // namespace Korvalo::Engine
