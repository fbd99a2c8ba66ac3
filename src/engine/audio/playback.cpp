/*
 * Keeps the place in a clip by its own arithmetic and treats the device's voice as a follower.
 * Advance moves first, so a new voice starts at the place just reached.
 */
#include "engine/audio/playback.h"

#include <cmath>

namespace Korvalo::Engine {

Playback::Playback(AssetRef<const AudioClip> clip, bool backwards)
    : clip(std::move(clip)), position(backwards ? this->clip->Duration() : 0) {}

void Playback::Advance(double seconds, const VoiceMix& mix, AudioDevice& device) {
  if (!IsPlaying()) return;
  Move(seconds * mix.pitch, mix.loop);
  if (reachedEnd) return;

  const int direction = static_cast<int>(glm::sign(mix.pitch));
  // The direction is stored even when no voice comes back, so the device is not asked again in
  // each frame.
  if (std::exchange(voiceDirection, direction) != direction) {
    voice.reset();
    if (direction != 0) voice = device.Play(clip, position, mix);
  } else if (voice) {
    voice->Adjust(mix);
  }
}

void Playback::Pause() {
  paused = true;
  voice.reset();
  voiceDirection = 0;
}

void Playback::Move(double clipSeconds, bool loop) {
  const double duration = clip->Duration();
  position += clipSeconds;
  const bool outside = clipSeconds > 0 ? position >= duration : clipSeconds < 0 && position <= 0;
  if (duration == 0 || (outside && !loop)) {
    reachedEnd = true;
  } else if (outside) {
    // Rounding down wraps both ways: in a clip of 2 seconds, 4.5 becomes 0.5 and -0.5 becomes 1.5.
    position -= std::floor(position / duration) * duration;
  }
}

}  // namespace Korvalo::Engine
