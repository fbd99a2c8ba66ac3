#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Korvalo::Engine {

class AudioClip;

/// How a voice sounds at this moment. Vectors are in the listener's own space.
struct VoiceMix {
  /// With the loss over distance already in it.
  float gain = 1;
  /// Never 0. A negative pitch plays backwards; a voice keeps the sign with which it started.
  float pitch = 1;
  bool loop = false;
  /// Of length 1.
  Vec3 direction = worldForward;
  /// Units a second, for the Doppler shift.
  Vec3 velocity{0};
  /// The angle that the sound fills around its direction.
  float spread = 0;
  /// When the device runs out of voices, the one with the highest number is cut.
  int priority = 128;

  bool operator==(const VoiceMix&) const = default;
};

/// One clip on its way to the loudspeaker. Destroying it stops the sound; its device outlives it.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Adjust(const VoiceMix& mix) = 0;
  virtual bool HasEnded() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Starts `offset` seconds into the clip. None when the sound will not be heard.
  virtual std::unique_ptr<Voice> Play(const AssetRef<const AudioClip>& clip, double offset,
                                      const VoiceMix& mix) = 0;
  /// Holds every voice where it is.
  virtual void SetSuspended(bool suspended) = 0;
};

class SilentAudioDevice final : public AudioDevice {
 public:
  std::unique_ptr<Voice> Play(const AssetRef<const AudioClip>& /*clip*/, double /*offset*/,
                              const VoiceMix& /*mix*/) override {
    return nullptr;
  }
  void SetSuspended(bool /*suspended*/) override {}
};

}  // namespace Korvalo::Engine
