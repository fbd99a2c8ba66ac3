/*
 * Plays sound effects while one switch allows it. UI sounds go through a source on the main
 * camera, made in Initialize, and the sounds of other objects through their own sources. Flipping
 * the switch also sends an event with the new value.
 */
#include "framework/ui/sound/sound_system.h"

namespace Korvalo::Systems::Audio {

void SoundSystem::PlayUI(const ISoundData* soundData, std::string_view name, SoundType kind) const {
  if (!soundData) soundData = GetSoundData(name, kind);
  // The shared source is empty until Initialize has run.
  if (soundData && isSoundEnabled && uiStaticAudioSource) {
    uiStaticAudioSource->Play(*soundData, /*playOneShot=*/true);
  }
}

void SoundSystem::Play(const ISoundable* soundable, const Sound& sound) const {
  Engine::AudioSource* source = soundable ? soundable->AudioSource() : nullptr;
  if (!source || !isSoundEnabled) return;
  // Starting the source uses its own volume and pitch; the one-shot takes the sound's volume.
  if (!source->IsPlaying() && source->clip == sound.clip) {
    source->Play();
  } else {
    source->PlayOneShot(sound.clip, sound.volume);
  }
}

const Sound* SoundSystem::GetSoundData(std::string_view name, SoundType kind) const {
  return FindListenable(uiSounds, name, kind);
}

bool SoundSystem::ChangeSoundStatus() {
  isSoundEnabled = !isSoundEnabled;
  EventManager::Send(SoundStatusChangedEvent::Create(isSoundEnabled));
  return isSoundEnabled;
}

Engine::AudioSource* SoundSystem::AudioSource() const {
  return uiStaticAudioSource ? uiStaticAudioSource->AudioSource() : nullptr;
}

void SoundSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Sound.IsSoundEnabled", isSoundEnabled);
}

void SoundSystem::Initialize() { uiStaticAudioSource.emplace(soundMixerGroup); }

}  // namespace Korvalo::Systems::Audio
