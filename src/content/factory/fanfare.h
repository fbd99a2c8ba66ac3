#pragma once

#include "content/factory/parts.h"
#include "framework/ui/sound/sound.h"

namespace Korvalo::Content {

/// A new band, press or arm bursts into confetti at the price that bought it, and plays `sound`,
/// which should be grander than a button's click. Call it once the factory is built under `root`.
void AddUnlockFanfare(Engine::SceneObject& root, const FactoryParts& parts,
                      Engine::AssetRef<const Systems::Audio::Sound> sound);

}  // namespace Korvalo::Content
