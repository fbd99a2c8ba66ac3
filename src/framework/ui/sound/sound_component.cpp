/*
 * Sets up an audio source for an object's own sounds and plays them by kind. On waking, the
 * component gives the source its mixer group, first clip and optional settings. Play then finds a
 * sound and leaves the switch check and the way of playing to SoundSystem.
 */
#include "framework/ui/sound/sound_component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Korvalo::Systems::Audio {
namespace {

void CopySettings(const IAudioableData& data, Engine::AudioSource& source) {
  source.priority = data.Priority();
  source.volume = data.Volume();
  source.pitch = data.Pitch();
  source.stereoPan = data.StereoPan();
  source.spatialBlend = data.SpatialBlend();
  source.reverbZoneMix = data.ReverbZoneMix();

  const ThreeDSoundSettings& threeD = data.GetThreeDSoundSettings();
  source.dopplerLevel = threeD.DopplerLevel();
  source.spread = threeD.Spread();
  source.minDistance = threeD.DistanceMin();
  source.maxDistance = threeD.DistanceMax();
  source.rolloffMode = threeD.VolumeRolloff();
  // Other modes leave the source's custom curve as it was.
  if (source.rolloffMode == Engine::AudioRolloffMode::Custom) {
    source.customRolloff = threeD.DistanceCurve();
  }
}

}  // namespace

void SoundComponent::Play(SoundType kind) {
  if (const Sound* sound = FindListenable(sounds, {}, kind)) soundSystem->Play(this, *sound);
}

void SoundComponent::OnWake() {
  if (sounds.empty()) {
    Engine::Log::Info(
        " Sound Component of gameobject: {} does not have sound, destroying component...",
        Owner().Name());
    DestroyNow();
    // The setup below must not run on a component that was just destroyed.
    return;
  }
  audioSource = Owner().GetOrAdd<Engine::AudioSource>();
  audioSource->outputAudioMixerGroup = soundSystem->AudioMixerGroup();
  audioSource->playOnWake = false;
  // With this clip in place, SoundSystem::Play can start the idle source itself for the first
  // sound. The first entry may be null.
  audioSource->clip = sounds.front() ? sounds.front()->clip : nullptr;
  if (audioableData) CopySettings(*audioableData, *audioSource);
}

}  // namespace Korvalo::Systems::Audio
