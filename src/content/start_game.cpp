#include "content/start_game.h"

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"

namespace Korvalo::Content {

void StartGame(Engine::Application& app) {
  app.Scenes().AddToBuildList({"Scenes/Main.scene", [](Engine::SceneObject& /*root*/) {}});
  app.Scenes().Load("Scenes/Main.scene");
}

}  // namespace Korvalo::Content
