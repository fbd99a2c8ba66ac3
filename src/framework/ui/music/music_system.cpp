/*
 * Controls the one audio source that carries the music. Play and UnPause look up their piece
 * through FindPlayable, which yields nothing while the switch is off or there is no source. Pause
 * and Stop go to the source directly, so they work whatever the switch says. Until Initialize has
 * run there is no source to control.
 */
#include "framework/ui/music/music_system.h"

namespace Korvalo::Systems::Audio {

void MusicSystem::Play(std::string_view name, MusicType kind) const {
  const Music* piece = FindPlayable(name, kind);
  if (!piece || !piece->clip) return;
  // Not null here: FindPlayable returns a piece only after it has found a source.
  Engine::AudioSource& source = *AudioSource();
  if (source.clip == piece->clip && source.IsPlaying()) return;
  source.loop = piece->loop;
  staticAudioSource->Play(*piece, /*playOneShot=*/false);
}

void MusicSystem::Pause() const {
  Engine::AudioSource* source = AudioSource();
  if (source && source->IsPlaying()) source->Pause();
}

void MusicSystem::UnPause(std::string_view name, MusicType kind) const {
  const Music* piece = FindPlayable(name, kind);
  if (!piece) return;
  Engine::AudioSource& source = *AudioSource();
  if (!source.IsPlaying() && source.clip == piece->clip) source.UnPause();
}

void MusicSystem::Stop() const {
  if (Engine::AudioSource* source = AudioSource()) source->Stop();
}

const Music* MusicSystem::GetMusicData(std::string_view name, MusicType kind) const {
  return FindListenable(musicList, name, kind);
}

bool MusicSystem::ChangeMusicStatus() {
  // Flipped first because UnPause finds no piece while this is false. Pause ignores it and so
  // still works after switching off.
  isMusicEnabled = !isMusicEnabled;
  EventManager::Send(MusicStatusChangedEvent::Create(isMusicEnabled));
  if (isMusicEnabled) {
    UnPause();
  } else {
    Pause();
  }
  return isMusicEnabled;
}

Engine::AudioSource* MusicSystem::AudioSource() const {
  return staticAudioSource ? staticAudioSource->AudioSource() : nullptr;
}

void MusicSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Music.IsMusicEnabled", isMusicEnabled);
}

void MusicSystem::Initialize() { staticAudioSource.emplace(musicMixerGroup); }

const Music* MusicSystem::FindPlayable(std::string_view name, MusicType kind) const {
  return isMusicEnabled && AudioSource() ? GetMusicData(name, kind) : nullptr;
}

}  // namespace Korvalo::Systems::Audio
