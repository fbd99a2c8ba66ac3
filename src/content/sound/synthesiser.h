#pragma once

#include "content/sound/score.h"
#include "engine/audio/audio_clip.h"

namespace Korvalo::Content {

/// Plays the score into a clip of one channel, which begins and ends without a click.
Engine::AssetRef<const Engine::AudioClip> Synthesise(const Score& score);

}  // namespace Korvalo::Content
