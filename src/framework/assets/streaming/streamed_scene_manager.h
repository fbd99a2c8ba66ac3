#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_manager.h"
#include "framework/assets/streaming/callbacks.h"

/// The scene half of AssetStreamingSystem, which is its only caller. What it knows lasts for the
/// run, and is independent of the scenes that SceneSystem loads.
namespace Korvalo::Systems::AssetStreaming::StreamedSceneManager {

/// None, with a warning, for a key that is loaded or in flight; none, with an error, on a failure.
Engine::Coroutine<Engine::Handle<Engine::Scene>> TryLoadSceneAsync(std::string streamingKey,
                                                                   Engine::LoadSceneMode sceneMode,
                                                                   OnProgress percentageAction);

/// Never unloads the last loaded scene. A second call for a key waits for the first.
Engine::Routine UnloadSceneAsync(std::string streamingKey, OnProgress percentageAction);

/// One after another, in load order.
Engine::Routine UnloadAllAdditiveScenesAsync(std::optional<std::string> exceptKey,
                                             OnProgress percentageAction);

Engine::Routine WaitTillAllCurrentOperationsFinish();

}  // namespace Korvalo::Systems::AssetStreaming::StreamedSceneManager
