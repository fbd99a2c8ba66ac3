#pragma once

#include "engine/data/asset_library.h"
#include "framework/ui/music/music.h"
#include "framework/ui/sound/sound.h"

namespace Korvalo::Content {

/// All that the game plays, synthesised from the scores in content/sound/.
struct Sounds {
  static Sounds Load(Engine::AssetLibrary& assets);

  Engine::AssetRef<const Systems::Audio::Sound> click, switchOn, switchOff, cash;
  /// For a new band, press or arm.
  Engine::AssetRef<const Systems::Audio::Sound> unlock;
  Engine::AssetRef<const Systems::Audio::Music> music;
};

}  // namespace Korvalo::Content
