/*
 * Puts an OpenAlMixer behind the engine's audio interface in two forms: one plays on the default
 * output, the other renders into memory when Listen is called. Both take Play from MixingDevice
 * and differ in the device they open and in how they suspend. A std::runtime_error on opening
 * becomes a silent device in OpenAudioDevice, but reaches the caller of LoopbackAudioDevice::Open.
 */
#include "platform/audio/openal_device.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/audio/openal_mixer.h"

namespace Korvalo::Platform {
namespace {

template <class Interface>
class MixingDevice : public Interface {
 public:
  MixingDevice(ALCdevice* opened, const ALCint* attributes) : mixer(opened, attributes) {}

  std::unique_ptr<Engine::Voice> Play(const Engine::AssetRef<const Engine::AudioClip>& clip,
                                      double offset, const Engine::VoiceMix& mix) override {
    return mixer.Play(clip, offset, mix);
  }

 protected:
  OpenAlMixer mixer;
};

class Loudspeaker final : public MixingDevice<Engine::AudioDevice> {
 public:
  Loudspeaker() : MixingDevice(alcOpenDevice(nullptr), nullptr) {}

  /// This stops the mixing thread too, which would otherwise keep the processor awake.
  void SetSuspended(bool suspended) override {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mixer.Device());
  }
};

class Loopback final : public MixingDevice<LoopbackAudioDevice> {
 public:
  // The base class reads format while it is constructed, before this class's own members exist, so
  // the array has to be static.
  Loopback() : MixingDevice(alcLoopbackOpenDeviceSOFT(nullptr), format.data()) {}

  void SetSuspended(bool value) override { suspended = value; }

  std::vector<Engine::Vec2> Listen(double seconds) override {
    // Half a second gives 24000 samples, each a Vec2 whose two floats match the stereo float
    // format requested below. They start at zero, so a suspended device returns silence of the
    // full length, and its voices do not advance meanwhile.
    std::vector<Engine::Vec2> samples(std::lround(seconds * sampleRate), Engine::Vec2(0));
    if (!suspended) {
      alcRenderSamplesSOFT(mixer.Device(), samples.data(), static_cast<ALCsizei>(samples.size()));
    }
    return samples;
  }

 private:
  static constexpr std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_STEREO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                sampleRate,
                                                0};

  bool suspended = false;
};

}  // namespace

std::shared_ptr<Engine::AudioDevice> OpenAudioDevice() {
  try {
    return std::make_shared<Loudspeaker>();
  } catch (const std::runtime_error& error) {
    Engine::Log::Warning("{}; the game plays silently.", error.what());
    return std::make_shared<Engine::SilentAudioDevice>();
  }
}

std::shared_ptr<LoopbackAudioDevice> LoopbackAudioDevice::Open() {
  return std::make_shared<Loopback>();
}

}  // namespace Korvalo::Platform
