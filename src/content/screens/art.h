#pragma once

#include "engine/data/asset_library.h"
#include "framework/ui/feedback/feedbacks.h"

namespace Korvalo::Content::Screens {

/// The pictures of the screens, from content/art/.
struct Art {
  static Art Load(Engine::AssetLibrary& assets);

  // White, to be tinted.
  Engine::SpriteRef panel, key, disc, ring, shadow, rays;

  Engine::SpriteRef logo, hand, swipe, coin, video, lock, close, trophy;
  Engine::SpriteRef settings, upgrades, speed, income;
  Engine::SpriteRef offline, paper, leaf, stamp, oil;
  Engine::SpriteRef vibration, sound, music, privacy;
  Engine::AssetRef<const Systems::Feedbacks::EmojiSpriteData> emoji;
};

}  // namespace Korvalo::Content::Screens
