#pragma once

#define AL_ALEXT_PROTOTYPES
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/services/audio_device.h"

namespace Korvalo::Platform {

/// An OpenAL context with its voices and buffers. One exists at a time.
class OpenAlMixer {
 public:
  static constexpr std::size_t mostVoices = 32;

  /// Takes `opened` over. Throws std::runtime_error when that is none or takes no context.
  OpenAlMixer(ALCdevice* opened, const ALCint* attributes);
  ~OpenAlMixer();

  std::unique_ptr<Engine::Voice> Play(const Engine::AssetRef<const Engine::AudioClip>& clip,
                                      double offset, const Engine::VoiceMix& mix);
  ALCdevice* Device() const { return device.get(); }

 private:
  class Source;

  struct Buffer {
    Engine::Handle<const Engine::AudioClip> clip;
    bool reversed = false;
    ALuint name = 0;
  };

  bool MakeRoomFor(int priority);
  ALuint BufferOf(const Engine::AudioClip& clip, bool reversed);
  void DropBuffersOfUnloadedClips();

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
  std::vector<Source*> sounding;  // Oldest first.
  std::vector<Buffer> buffers;
};

}  // namespace Korvalo::Platform
