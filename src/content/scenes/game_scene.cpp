#include "content/scenes/scenes.h"
#include "content/screens/hud.h"

namespace Korvalo::Content {

void BuildGameScene(Engine::SceneObject& root, const GameAssets& assets) {
  BuildFactory(root, assets.factory);
  Screens::AddHud(root, assets.kit, assets.gold);
}

}  // namespace Korvalo::Content
