/*
 * Stands in for sound and vibration by storing each request instead of playing it. Requests pile
 * up in order until `Take` hands them over and leaves the list empty, so each call returns just
 * what came since the one before.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/services/audio_device.h"
#include "engine/services/haptics.h"

namespace Korvalo::Testing {

/// Notes every voice that is started.
class RecordingAudio final : public Engine::AudioDevice {
 public:
  struct Start {
    Engine::AssetRef<const Engine::AudioClip> clip;
    double offset = 0;
    Engine::VoiceMix mix;
  };

  std::unique_ptr<Engine::Voice> Play(const Engine::AssetRef<const Engine::AudioClip>& clip,
                                      double offset, const Engine::VoiceMix& mix) override {
    starts.push_back({clip, offset, mix});
    // No voice exists, so the caller gets null to hold.
    return nullptr;
  }
  void SetSuspended(bool /*suspended*/) override {}

  std::vector<Start> Take() { return std::exchange(starts, {}); }

 private:
  std::vector<Start> starts;
};

class RecordingHaptics final : public Engine::Haptics {
 public:
  bool IsSupported() const override { return isSupported; }
  void Play(Engine::HapticPreset preset) override { played.push_back(preset); }

  std::vector<Engine::HapticPreset> Take() { return std::exchange(played, {}); }

  // Changes only the answer of `IsSupported`: `Play` notes presets even when this is false.
  bool isSupported = true;

 private:
  std::vector<Engine::HapticPreset> played;
};

}  // namespace Korvalo::Testing
