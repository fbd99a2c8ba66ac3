/*
 * Suspends a routine for the wait, so frames go on until SceneSystem is asked for its first game
 * scene.
 */
#include "framework/flow/scenes/example.h"

#include "framework/flow/scenes/scene_system.h"

namespace Korvalo::Systems::Scenes::Example {

Engine::Routine GameSceneTest::LoadLater() {
  co_await Engine::WaitForSeconds(5);
  Korva::GetSystem<SceneSystem>()->LoadGameScene();
}

}  // namespace Korvalo::Systems::Scenes::Example
