/*
 * Wraps the scene manager's coroutines in tasks on the application's own scheduler, apart from the
 * second one that runs the asset loads. Waiting covers both kinds of work, scenes first and then
 * assets.
 */
#include "framework/assets/streaming/asset_streaming_system.h"

#include "framework/assets/streaming/streamed_scene_manager.h"

namespace Korvalo::Systems::AssetStreaming {
namespace {

// The callback is taken by value because the coroutine outlives the call that creates it. The
// scheduler is held by reference and has to live until the scenes are done.
Engine::Routine WaitForScenesThenAssets(Engine::Scheduler& tasks, std::function<void()> callback) {
  co_await StreamedSceneManager::WaitTillAllCurrentOperationsFinish();
  // Not on the second scheduler: when the ready state stops that, the caller would wait for ever.
  tasks.Start(StreamedAssetManager::WaitTillAllCurrentOperationsFinish(std::move(callback)));
}

}  // namespace

Engine::Task<Engine::Handle<Engine::Scene>> AssetStreamingSystem::LoadSceneAsync(
    std::string streamingKey, Engine::LoadSceneMode sceneMode, OnProgress percentageAction) {
  return {App().Tasks(), StreamedSceneManager::TryLoadSceneAsync(std::move(streamingKey), sceneMode,
                                                                 std::move(percentageAction))};
}

Engine::Task<> AssetStreamingSystem::UnloadSceneAsync(std::string streamingKey,
                                                      OnProgress percentageAction) {
  return {App().Tasks(), StreamedSceneManager::UnloadSceneAsync(std::move(streamingKey),
                                                                std::move(percentageAction))};
}

Engine::Task<> AssetStreamingSystem::UnloadAllAddtiveScenesAsync(OnProgress percentageAction) {
  return {App().Tasks(), StreamedSceneManager::UnloadAllAdditiveScenesAsync(
                             std::nullopt, std::move(percentageAction))};
}

Engine::Task<> AssetStreamingSystem::WaitTillAllCurrentOperationsFinish(
    std::function<void()> completionCallback) {
  // The scheduler is passed twice: the task runs the wait for scenes on it, and that routine later
  // starts the wait for assets there without awaiting it.
  return {App().Tasks(), WaitForScenesThenAssets(App().Tasks(), std::move(completionCallback))};
}

}  // namespace Korvalo::Systems::AssetStreaming
