/*
 * Loads the assets into one shared bundle, registers the streamed content and a builder for each
 * scene, then loads the main scene, which must be on the build list by then.
 */
#include "content/start_game.h"

#include "content/scenes/scenes.h"
#include "content/screens/hands.h"
#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/streaming/streaming_service.h"

namespace Korvalo::Content {

void StartGame(Engine::Application& app) {
  const auto assets = std::make_shared<const GameAssets>(GameAssets::Load(app.Assets()));
  app.Streaming().LoadCatalogue("catalogue.json");
  app.Streaming().Register(Screens::FingerCursorTemplate(assets->kit));

  const auto addScene = [&](const std::string& path, auto* build) {
    app.Scenes().AddToBuildList(
        {path, [assets, build](Engine::SceneObject& root) { build(root, *assets); }});
  };

  const std::string mainScene = "Scenes/Main.scene";
  addScene(mainScene, BuildMainScene);
  for (const auto& gameScene : assets->levelList->gameScenes) {
    addScene(gameScene.scenePath, BuildGameScene);
  }
  app.Scenes().Load(mainScene);
}

}  // namespace Korvalo::Content
