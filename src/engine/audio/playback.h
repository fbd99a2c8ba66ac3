#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/services/audio_device.h"

namespace Korvalo::Engine {

/// One run through a clip. It keeps its own place in the clip, so it lasts equally long with and
/// without a voice, and gives its voice back while it stands still.
class Playback {
 public:
  Playback(AssetRef<const AudioClip> clip, bool backwards);

  /// Moves on by `seconds` of real time, and brings the voice into line with `mix`. A pitch of 0
  /// stands still.
  void Advance(double seconds, const VoiceMix& mix, AudioDevice& device);
  void Pause();
  void UnPause() { paused = false; }

  bool IsPlaying() const { return !paused && !reachedEnd; }
  /// A device lags behind the frames, and its voice is left to sound to the end.
  bool IsOver() const { return reachedEnd && (!voice || voice->HasEnded()); }

 private:
  void Move(double clipSeconds, bool loop);

  AssetRef<const AudioClip> clip;
  double position;  // Seconds into the clip.
  bool paused = false;
  bool reachedEnd = false;
  std::unique_ptr<Voice> voice;
  int voiceDirection = 0;  // The sign of the pitch for which a voice was asked, or 0.
};

}  // namespace Korvalo::Engine
