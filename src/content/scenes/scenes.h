#pragma once

#include "content/scenes/game_assets.h"

namespace Korvalo::Content {

/// What lasts for the whole run: the cameras, the fixed canvases and every system.
void BuildMainScene(Engine::SceneObject& root, const GameAssets& assets);

/// What a level load throws away and builds anew. No system belongs here.
void BuildGameScene(Engine::SceneObject& root, const GameAssets& assets);

}  // namespace Korvalo::Content
