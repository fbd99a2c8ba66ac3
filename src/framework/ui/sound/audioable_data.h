/*
 * Holds the playback settings that an audio source can take from an asset. SoundComponent reads
 * them through IAudioableData as it wakes and copies them once, so later edits to the asset do not
 * reach a source already set up. A new setting needs a getter here and a line in that copy to take
 * effect.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace Korvalo::Systems::Audio {

// The fields mean what they mean in Engine::AudioSource.

struct ThreeDSoundSettings {
  float DopplerLevel() const { return dopplerLevel; }
  float Spread() const { return spread; }
  Engine::AudioRolloffMode VolumeRolloff() const { return volumeRolloff; }
  float DistanceMin() const { return distanceMin; }
  float DistanceMax() const { return distanceMax; }
  const Engine::Curve& DistanceCurve() const { return distanceCurve; }

  float dopplerLevel = 1;
  float spread = 0;
  Engine::AudioRolloffMode volumeRolloff = Engine::AudioRolloffMode::Custom;
  float distanceMin = 1;
  float distanceMax = 500;
  // Copied to the source only when volumeRolloff is Custom, as it is by default.
  Engine::Curve distanceCurve{{0, 1}, {1, 0}};
};

class IAudioableData {
 public:
  virtual int Priority() const = 0;
  virtual float Volume() const = 0;
  virtual float Pitch() const = 0;
  virtual float StereoPan() const = 0;
  virtual float SpatialBlend() const = 0;
  virtual float ReverbZoneMix() const = 0;
  virtual const ThreeDSoundSettings& GetThreeDSoundSettings() const = 0;

 protected:
  // Protected and not virtual, so an asset cannot be deleted through this interface.
  ~IAudioableData() = default;
};

/// The settings that a SoundComponent copies into its source.
class AudioableData final : public Engine::Asset, public IAudioableData {
 public:
  int Priority() const override { return priority; }
  float Volume() const override { return volume; }
  float Pitch() const override { return pitch; }
  float StereoPan() const override { return stereoPan; }
  float SpatialBlend() const override { return spatialBlend; }
  float ReverbZoneMix() const override { return reverbZoneMix; }
  // Returns a reference into the asset, valid only while the asset lives.
  const ThreeDSoundSettings& GetThreeDSoundSettings() const override { return threeDSoundSettings; }

  int priority = 128;
  float volume = 1;
  float pitch = 1;
  float stereoPan = 0;
  float spatialBlend = 1;
  float reverbZoneMix = 1;
  ThreeDSoundSettings threeDSoundSettings;
};

}  // namespace Korvalo::Systems::Audio
