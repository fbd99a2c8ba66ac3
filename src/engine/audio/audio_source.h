#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/playback.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Korvalo::Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

/// Plays its clip, and any number of one-shots on top of it, in real time. The listener is the
/// camera that shows the world. A changed setting is heard from the next frame on; a disabled
/// source stops, and starts nothing.
class AudioSource final : public Component {
 public:
  /// From the beginning, in place of an earlier Play.
  void Play();
  /// With the source's settings, at `volumeScale` times its volume, and never repeated.
  void PlayOneShot(AssetRef<const AudioClip> oneShot, float volumeScale = 1);

  /// These four take in the one-shots.
  void Pause();
  void UnPause();
  void Stop() { tracks.clear(); }
  bool IsPlaying() const;

  AssetRef<const AudioClip> clip;
  AssetRef<const AudioMixerGroup> outputAudioMixerGroup;
  bool playOnWake = true;
  bool loop = false;
  /// From 0, the most important, to 256.
  int priority = 128;
  /// From 0 to 1.
  float volume = 1;
  /// From -3 to 3; below 0 the clip plays backwards.
  float pitch = 1;
  /// From -1, left, to 1; it acts on the share of the sound that is not positional.
  float stereoPan = 0;
  /// From 0, the same everywhere, to 1, fully positional.
  float spatialBlend = 0;
  /// The share that reverb zones would take. The engine has none, so it changes nothing.
  float reverbZoneMix = 1;

  float dopplerLevel = 1;
  /// In degrees.
  float spread = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  /// The gain by distance over `maxDistance`, in the Custom mode.
  Curve customRolloff;

 private:
  struct Track {
    Playback playback;
    bool isOneShot = false;
    float volumeScale = 1;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnFrame() override;

  void Start(AssetRef<const AudioClip> started, bool isOneShot, float volumeScale);
  void Advance(Track& track, double seconds, VoiceMix mix) const;
  VoiceMix Mix() const;
  Vec3 PositionFromListener() const;
  float GainAt(float distance) const;

  std::vector<Track> tracks;
  std::optional<Vec3> lastPosition;  // From the listener, in the frame before.
  Vec3 velocity{0};
};

}  // namespace Korvalo::Engine
