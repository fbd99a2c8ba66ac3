#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/assets/streaming/streamed_asset_manager.h"
#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::AssetStreaming {

/// The way in to streamed content. T is the type of the key object and U that of what is
/// delivered. A load is filed under its key object and T, and stays loaded until it is released
/// with the same two. Asset loads run on the second scheduler and end when that is stopped.
class AssetStreamingSystem final : public BaseSystem<AssetStreamingSystem> {
 public:
  /// Throws std::bad_cast when the reference is not a T.
  template <AssetReference T, class U>
  void LoadAssetAsync(const std::shared_ptr<Engine::StreamedAssetReference>& reference,
                      OnLoaded<U> completionCallback = {}, OnProgress percentageAction = {}) {
    const std::shared_ptr<T> typed(reference, &dynamic_cast<T&>(Engine::Required(reference)));
    Launch(StreamedAssetManager::LoadAssetAsync<T, U>(typed, std::move(completionCallback),
                                                      std::move(percentageAction)));
  }

  template <std::ranges::range T, class U>
  void LoadAssetAsync(std::shared_ptr<T> keys, OnListLoaded<U> completionCallback,
                      Engine::MergeMode mergeMode, OnProgress percentageAction = {}) {
    Launch(StreamedAssetManager::LoadAssetAsync<T, U>(
        std::move(keys), mergeMode, std::move(completionCallback), std::move(percentageAction)));
  }

  template <std::ranges::range T, class U>
  void LoadAssetsFromLocationsAsync(std::shared_ptr<T> locations,
                                    OnListLoaded<U> completionCallback,
                                    OnProgress percentageAction = {}) {
    Launch(StreamedAssetManager::LoadAssetsFromLocationsAsync<T, U>(
        std::move(locations), std::move(completionCallback), std::move(percentageAction)));
  }

  template <std::ranges::range T>
  void LoadResourceLocationsAsync(std::shared_ptr<T> keys, OnLocated completionCallback,
                                  Engine::MergeMode mergeMode,
                                  std::optional<Engine::StreamedType> type = {},
                                  OnProgress percentageAction = {}) {
    Launch(StreamedAssetManager::LoadResourceLocationsAsync(std::move(keys), mergeMode,
                                                            std::move(completionCallback), type,
                                                            std::move(percentageAction)));
  }

  template <AssetReference T>
  void LoadResourceLocationsAsync(std::shared_ptr<T> reference, OnLocated completionCallback,
                                  std::optional<Engine::StreamedType> type = {},
                                  OnProgress percentageAction = {}) {
    Launch(StreamedAssetManager::LoadResourceLocationsAsync(
        std::move(reference), Engine::MergeMode::UseFirst, std::move(completionCallback), type,
        std::move(percentageAction)));
  }

  template <AssetReference T>
  void ReleaseLoadedTargetAsset(const T& reference) {
    StreamedAssetManager::ReleaseLoadedTargetAsset(reference);
  }
  template <std::ranges::range T>
  void ReleaseLoadedTargetAssets(const T& keys) {
    StreamedAssetManager::ReleaseLoadedTargetAssets(keys);
  }
  /// Loads in flight are not touched.
  void ReleaseAllLoadedAssets() { StreamedAssetManager::ReleaseAllLoadedAssets(); }

  Engine::Task<Engine::Handle<Engine::Scene>> LoadSceneAsync(std::string streamingKey,
                                                             Engine::LoadSceneMode sceneMode,
                                                             OnProgress percentageAction = {});
  /// Neither of these two unloads the last loaded scene.
  Engine::Task<> UnloadSceneAsync(std::string streamingKey, OnProgress percentageAction = {});
  Engine::Task<> UnloadAllAddtiveScenesAsync(OnProgress percentageAction = {});

  /// The task ends once no scene is in flight; the callback follows once no asset is either.
  Engine::Task<> WaitTillAllCurrentOperationsFinish(std::function<void()> completionCallback = {});

 private:
  void Launch(Engine::Routine loader) const { App().SecondScheduler().Start(std::move(loader)); }
};

}  // namespace Korvalo::Systems::AssetStreaming
