#pragma once

#include <memory>
#include <vector>

#include "engine/services/audio_device.h"

namespace Korvalo::Platform {

/// The system's sound output. When there is none it logs a warning and returns a silent device.
std::shared_ptr<Engine::AudioDevice> OpenAudioDevice();

/// Mixes as the sound output does, but into memory, and only when it is asked to.
class LoopbackAudioDevice : public Engine::AudioDevice {
 public:
  static constexpr int sampleRate = 48000;

  /// Throws std::runtime_error when it cannot.
  static std::shared_ptr<LoopbackAudioDevice> Open();

  /// The next `seconds` of sound, each sample with its left and right.
  virtual std::vector<Engine::Vec2> Listen(double seconds) = 0;
};

}  // namespace Korvalo::Platform
