/*
 * Handles what needs no key or asset type: releasing everything, waiting for running loads, and
 * the bookkeeping that Load in the header relies on when a loader leaves.
 */
#include "framework/assets/streaming/streamed_asset_manager.h"

#include <fmt/format.h>

#include "framework/core/app/app_system.h"

namespace Korvalo::Systems::AssetStreaming {

void StreamedAssetManager::ReleaseAllLoadedAssets() {
  for (auto* holder : Shared().OperationHolderDictionaryListReferance) holder->ReleaseAll();
  for (auto* holder : Shared().OperationHolderDictionaryListIEnumarable) holder->ReleaseAll();
  Engine::Application::Current().SecondScheduler().Start(UnloadUnusedAssetsWithDelayAsync());
}

Engine::Routine StreamedAssetManager::WaitTillAllCurrentOperationsFinish(
    std::function<void()> compleionCallback) {
  co_await Engine::WaitUntil([] { return Shared().CurrentOperations.empty(); });
  if (compleionCallback) compleionCallback();
}

Engine::Routine StreamedAssetManager::UnloadUnusedAssetsWithDelayAsync() {
  // Destroyed objects hold their assets until the frame ends, so an earlier unload would miss
  // those.
  co_await Engine::NextFrame();
  SystemRef<App::AppSystem>()->UnloadUnusedAssets();
}

bool StreamedAssetManager::LeaveCurrentOperations(const Engine::LoadHandle& handle) {
  auto& inFlight = Shared().CurrentOperations;
  // Takes out one entry, not all equal ones: with two loaders on one handle, the first call leaves
  // an entry and returns false, the second returns true. The handle must be in the list, as
  // erasing end() is undefined.
  inFlight.erase(std::ranges::find(inFlight, handle));
  return std::ranges::count(inFlight, handle) == 0;
}

void StreamedAssetManager::LogFailure(const std::vector<std::string>& names,
                                      const Engine::LoadHandle& handle) {
  Engine::Log::Error("Loading failed ({}): {}", handle.Error(), fmt::join(names, ", "));
}

}  // namespace Korvalo::Systems::AssetStreaming
