/*
 * Loads and unloads scenes by key and remembers which are loaded. A key passes through two shared
 * records: Follow keeps it in _currentOperations while its operation runs, and a successful load
 * then adds it to _loadedSceneDictionary, where it stays until its scene is unloaded or replaced.
 * Loading and unloading consult both records first, so that a key has one operation at a time.
 */
#include "framework/assets/streaming/streamed_scene_manager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/application/application.h"
#include "engine/core/scope_exit.h"
#include "engine/streaming/streaming_service.h"

namespace Korvalo::Systems::AssetStreaming::StreamedSceneManager {
namespace {

using SceneHandle = Engine::Handle<Engine::Scene>;

struct LoadedScene {
  std::string key;
  SceneHandle scene;
};

struct State {
  auto Find(const std::string& key) {
    return std::ranges::find(_loadedSceneDictionary, key, &LoadedScene::key);
  }
  bool IsLoaded(const std::string& key) { return Find(key) != _loadedSceneDictionary.end(); }
  void Forget(const std::string& key) {
    if (IsLoaded(key)) _loadedSceneDictionary.erase(Find(key));
  }

  std::vector<LoadedScene> _loadedSceneDictionary;  // In load order.
  std::map<std::string, Engine::LoadHandle> _currentOperations;
};

State& Shared() { return Engine::PerRun<State>(); }

Engine::StreamingService& Service() { return Engine::Application::Current().Streaming(); }

bool Succeeded(const Engine::LoadHandle& handle) {
  return handle.Status() == Engine::LoadStatus::Succeeded;
}

/// Keeps the key in flight until the operation is done. One that fails is released, and so is one
/// whose progress callback throws, which cancels it.
Engine::Routine Follow(const std::string& key, const Engine::LoadHandle& handle,
                       const OnProgress& percentageAction) {
  // The parameters are references, so the caller has to keep them alive until Follow ends; both
  // callers await it at once with values from their own frames.
  Shared()._currentOperations[key] = handle;
  const Engine::ScopeExit leave([&] {
    Shared()._currentOperations.erase(key);
    if (!Succeeded(handle)) Service().Release(handle);
  });
  while (!handle.IsDone()) {
    if (percentageAction) percentageAction(handle.PercentComplete());
    co_await Engine::NextFrame();
  }
}

}  // namespace

Engine::Coroutine<SceneHandle> TryLoadSceneAsync(std::string streamingKey,
                                                 Engine::LoadSceneMode sceneMode,
                                                 OnProgress percentageAction) {
  if (Shared().IsLoaded(streamingKey) || Shared()._currentOperations.contains(streamingKey)) {
    Engine::Log::Warning("Tried to load, loaded scene!");
    co_return nullptr;
  }
  const Engine::LoadHandle handle = Service().LoadScene(streamingKey, sceneMode);
  co_await Follow(streamingKey, handle, percentageAction);

  const auto scene = handle.Result<SceneHandle>();
  if (Succeeded(handle)) {
    // A scene loaded with Single replaces the others, so their entries go: with A and B loaded, C
    // leaves only C, while additively it gives A, B, C. A failed load leaves the list alone.
    if (sceneMode == Engine::LoadSceneMode::Single) Shared()._loadedSceneDictionary.clear();
    Shared()._loadedSceneDictionary.push_back({streamingKey, scene});
  } else {
    Engine::Log::Error("Loading the scene failed ({}): {}", handle.Error(), streamingKey);
  }
  co_return scene;
}

Engine::Routine UnloadSceneAsync(std::string streamingKey, OnProgress percentageAction) {
  if (!Shared().IsLoaded(streamingKey)) co_return;
  // A loaded key in flight means an unload is running, since a load lists its key only after
  // Follow ends. This call just waits, and does not try again if that unload fails.
  if (Shared()._currentOperations.contains(streamingKey)) {
    co_await Engine::WaitUntil([&] { return !Shared()._currentOperations.contains(streamingKey); });
    co_return;
  }
  if (Shared()._loadedSceneDictionary.size() == 1) co_return;

  const SceneHandle scene = Shared().Find(streamingKey)->scene;
  const Engine::LoadHandle handle = Service().UnloadScene(scene);
  // Also when the progress callback throws after the scene has gone.
  const Engine::ScopeExit forget([&, wasLoaded = static_cast<bool>(scene)] {
    // Goes by the scene, not the handle's status: if the scene is still there after a failed
    // unload, its key stays and can be unloaded later.
    if (wasLoaded && !scene) Shared().Forget(streamingKey);
  });
  co_await Follow(streamingKey, handle, percentageAction);
  if (!Succeeded(handle)) {
    Engine::Log::Error("Unloading the scene failed ({}): {}", handle.Error(), streamingKey);
  }
}

Engine::Routine UnloadAllAdditiveScenesAsync(std::optional<std::string> exceptKey,
                                             OnProgress percentageAction) {
  // A copy, because unloading erases entries from the shared list during the loop.
  const std::vector<LoadedScene> loaded = Shared()._loadedSceneDictionary;
  const auto additiveSceneCount = static_cast<float>(loaded.size());
  float done = 0;
  const OnProgress report = [&](float progress) {
    // Weighs the scenes equally: with four loaded, one done and the next at 50, it reports (100 +
    // 50) / 4 = 37.5.
    if (percentageAction) percentageAction((done * 100 + progress) / additiveSceneCount);
  };
  for (const LoadedScene& each : loaded) {
    // Without a value, exceptKey equals no string, so no scene is skipped here.
    if (each.key == exceptKey) continue;
    Engine::Routine unload = UnloadSceneAsync(each.key, report);
    co_await unload;
    ++done;
  }
}

Engine::Routine WaitTillAllCurrentOperationsFinish() {
  co_await Engine::WaitUntil([] { return Shared()._currentOperations.empty(); });
}

}  // namespace Korvalo::Systems::AssetStreaming::StreamedSceneManager
