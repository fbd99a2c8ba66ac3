/*
 * Plays clips through OpenAL, one Source per voice, with the samples kept in buffers shared by
 * clip and direction. Play first makes room among the sounding voices, then builds a Source, which
 * fetches or uploads its buffer, applies the mix and starts. The caller owns the voice while the
 * mixer keeps a plain pointer to it in sounding, which Cut removes. Voices refer back to the
 * mixer, so they must be destroyed before it.
 */
#include "platform/audio/openal_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvalo::Platform {
namespace {

ALuint Upload(const Engine::AudioClip& clip, bool reversed) {
  std::vector<float> samples(clip.Samples().begin(), clip.Samples().end());
  const bool stereo = clip.Channels() == 2;
  if (reversed) std::ranges::reverse(samples);
  // Reversing the whole array also swaps the channels: L0 R0 L1 R1 becomes R1 L1 R0 L0. Swapping
  // each pair gives L1 R1 L0 R0.
  if (reversed && stereo) {
    for (std::size_t i = 0; i < samples.size(); i += 2) std::swap(samples[i], samples[i + 1]);
  }
  ALuint name = 0;
  alGenBuffers(1, &name);
  alBufferData(name, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), clip.SampleRate());
  return name;
}

}  // namespace

class OpenAlMixer::Source final : public Engine::Voice {
 public:
  Source(OpenAlMixer& mixer, Engine::AssetRef<const Engine::AudioClip> played, double offset,
         const Engine::VoiceMix& first)
      : mixer(mixer), clip(std::move(played)) {
    // OpenAL takes no negative pitch, so backward play uses a reversed buffer and a mirrored
    // offset: 3 seconds into a 10 second clip is 7 seconds into its reverse. The buffer is chosen
    // only here, so a later Adjust changes the speed but not the direction.
    const bool reversed = first.pitch < 0;
    alGenSources(1, &name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(mixer.BufferOf(*clip, reversed)));
    alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(name, AL_SEC_OFFSET,
              static_cast<float>(reversed ? clip->Duration() - offset : offset));
    Apply(first);
    alSourcePlay(name);
    mixer.sounding.push_back(this);
  }

  ~Source() override { Cut(); }

  void Adjust(const Engine::VoiceMix& next) override {
    if (name != 0 && next != mix) Apply(next);
  }

  bool HasEnded() const override {
    ALint state = AL_STOPPED;
    if (name != 0) alGetSourcei(name, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
  }

  /// Gives the source back at once: OpenAL has only so many, stopped or not.
  void Cut() {
    if (name != 0) alDeleteSources(1, &name);
    // The voice's owner may still hold it after a cut. With a name of 0, Adjust does nothing,
    // HasEnded is true and a second Cut is harmless.
    name = 0;
    std::erase(mixer.sounding, this);
  }

  int Priority() const { return mix.priority; }

 private:
  void Apply(const Engine::VoiceMix& next) {
    mix = next;
    alSourcef(name, AL_GAIN, mix.gain);
    alSourcef(name, AL_PITCH, std::abs(mix.pitch));
    alSourcei(name, AL_LOOPING, mix.loop);
    // OpenAL's space is right-handed, and its listener looks down negative Z.
    alSource3f(name, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    alSource3f(name, AL_VELOCITY, mix.velocity.x, mix.velocity.y, -mix.velocity.z);
    alSourcef(name, AL_SOURCE_RADIUS, RadiusOf(mix.spread));
    // Straight ahead, a stereo clip keeps its own left and right.
    alSourcei(name, AL_SOURCE_SPATIALIZE_SOFT,
              mix.direction == Engine::worldForward ? AL_AUTO_SOFT : AL_TRUE);
  }

  /// Of a ball at a distance of 1 that fills this angle; beyond 180 it takes the listener in.
  static float RadiusOf(float spread) {
    const float angle = std::clamp(spread, 0.0F, 359.0F);
    // A spread of 60 gives sin(30°) = 0.5 and 180 gives 1, where both formulas meet; 270 gives 180
    // / 90 = 2. The clamp to 359 keeps the divisor at 1 or more.
    return angle <= 180 ? std::sin(glm::radians(angle) / 2) : 180 / (360 - angle);
  }

  OpenAlMixer& mixer;
  Engine::AssetRef<const Engine::AudioClip> clip;  // Keeps its buffer from being dropped.
  Engine::VoiceMix mix;
  ALuint name = 0;  // 0 once it has been cut.
};

OpenAlMixer::OpenAlMixer(ALCdevice* opened, const ALCint* attributes)
    : device(opened, alcCloseDevice),
      context(opened ? alcCreateContext(opened, attributes) : nullptr, alcDestroyContext) {
  if (!context) throw std::runtime_error("No sound device can be opened");
  alcMakeContextCurrent(context.get());
  alDistanceModel(AL_NONE);  // The engine's roll-off is in each voice's gain.
}

OpenAlMixer::~OpenAlMixer() {
  // Deleting buffers needs the context to be current still. The members then go in reverse order,
  // the context before its device.
  for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
}

std::unique_ptr<Engine::Voice> OpenAlMixer::Play(
    const Engine::AssetRef<const Engine::AudioClip>& clip, double offset,
    const Engine::VoiceMix& mix) {
  if (!MakeRoomFor(mix.priority)) return nullptr;
  return std::make_unique<Source>(*this, clip, offset, mix);
}

bool OpenAlMixer::MakeRoomFor(int priority) {
  std::erase_if(sounding, [](const Source* source) { return source->HasEnded(); });
  if (sounding.size() < mostVoices) return true;
  // A larger number matters less, and among equals the first found is the oldest. With every voice
  // at 128, a new one at 200 is refused, while one at 128 replaces the oldest.
  Source* least = *std::ranges::max_element(sounding, {}, &Source::Priority);
  if (least->Priority() < priority) return false;
  least->Cut();
  return true;
}

ALuint OpenAlMixer::BufferOf(const Engine::AudioClip& clip, bool reversed) {
  for (const Buffer& buffer : buffers) {
    if (buffer.clip == &clip && buffer.reversed == reversed) return buffer.name;
  }
  DropBuffersOfUnloadedClips();
  buffers.push_back({&clip, reversed, Upload(clip, reversed)});
  return buffers.back().name;
}

void OpenAlMixer::DropBuffersOfUnloadedClips() {
  for (const Buffer& buffer : buffers) {
    // The entry holds the only copy of the OpenAL name, so the buffer is deleted before the entry
    // is erased.
    if (!buffer.clip) alDeleteBuffers(1, &buffer.name);
  }
  std::erase_if(buffers, [](const Buffer& buffer) { return !buffer.clip; });
}

}  // namespace Korvalo::Platform
