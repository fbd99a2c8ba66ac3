/*
 * Keeps at most one live component of a class per run, through a state record that all the static
 * methods share. The instance enters that record from Instance(), which searches the scenes before
 * it creates one, or from its own wake, and both paths end in InitializeOnce. Destroying the
 * instance or quitting marks the run as shutting down, and from then on Instance() answers null.
 */
#pragma once

#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/utility/string_extentions.h"

namespace Korvalo::Utilities {

/// A component of which a run has at most one. Main thread only, like everything else.
template <class T>
class SingletonComponent : public Engine::Component {
 public:
  static bool IsInitialized() { return Shared().isInitialized; }
  static bool HasInstance() { return Shared().instance && !Shared().isShuttingDown; }

  /// Finds or creates the instance; none once it has been destroyed or the application quits.
  static T* Instance() {
    if (Shared().isShuttingDown) {
      Engine::Log::Warning("Singleton Instance '{}' already destroyed. Returning null.",
                           Engine::FullName<T>());
      return nullptr;
    }
    if (!Shared().instance) CreateInstance();
    InitializeOnce();
    return Shared().instance.Get();
  }

 protected:
  virtual void Initialize() {}
  virtual void DeInitialize() {}

  void OnDestroy() override {
    // A duplicate destroyed by OnWake comes through here too; without this check it would shut
    // down the real instance.
    if (!IsTheInstance()) return;
    ShutDown();
    DeInitialize();
  }

  void OnApplicationQuit() override { ShutDown(); }

 private:
  struct State {
    Engine::Handle<T> instance;
    bool isInitialized = false;
    bool isShuttingDown = false;  // Never cleared within a run.
  };

  static State& Shared() { return Engine::PerRun<State>(); }

  static void CreateInstance() {
    Engine::SceneManager& scenes = Engine::Application::Current().Scenes();
    T* found = scenes.Find<T>();
    const std::string name =
        Utility::Extentions::StringExtentions::GetLastType(Engine::FullName<T>());
    // If Add wakes the component at once, OnWake has already stored it, and this assignment
    // repeats the same value.
    Shared().instance = found ? found : &scenes.PersistentScene().Root().AddChild(name).Add<T>();
  }

  static void InitializeOnce() {
    SingletonComponent& instance = *Shared().instance;
    // The flag is raised before Initialize runs, so a call to Instance() from inside Initialize
    // does not start it a second time.
    if (!std::exchange(Shared().isInitialized, true)) instance.Initialize();
  }

  static void ShutDown() {
    Shared().isShuttingDown = true;
    Shared().isInitialized = false;
  }

  void OnWake() final {
    // A component placed in a scene may wake before anyone asks for it, and then claims the empty
    // place itself.
    if (!Shared().instance) Shared().instance = static_cast<T*>(this);
    if (IsTheInstance()) {
      InitializeOnce();
      return;
    }
    Engine::Log::Error("Another instance of '{}' already exists! Destroying self...",
                       Engine::FullName<T>());
    DestroyNow();
  }

  bool IsTheInstance() const { return Shared().instance.Get() == this; }
};

}  // namespace Korvalo::Utilities
