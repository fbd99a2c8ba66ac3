#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/events/event_manager.h"
#include "framework/core/systems/base_system.h"
#include "framework/ui/music/music.h"
#include "framework/ui/sound/static_audio_source.h"

namespace Korvalo::Systems::Audio {

struct MusicStatusChangedEvent : CustomEvent {
  static MusicStatusChangedEvent Create(bool musicStatus) { return {{}, musicStatus}; }

  bool MusicStatus = false;
};

/// Plays one piece at a time while its saved switch is on. It must start after the main camera
/// exists.
class MusicSystem final : public BaseSystem<MusicSystem>, public IAudioSystem {
 public:
  /// A piece that is playing already is not restarted.
  void Play(std::string_view name = {}, MusicType kind = MusicType::None) const;
  void Pause() const;
  /// Only if the source is paused on that piece.
  void UnPause(std::string_view name = {}, MusicType kind = MusicType::None) const;
  void Stop() const;
  /// By kind when the name is blank, else by name alone.
  const Music* GetMusicData(std::string_view name, MusicType kind) const;

  /// Returns the new value. Off pauses any piece, but on resumes only the first of kind None.
  bool ChangeMusicStatus();
  bool IsMusicEnabled() const { return isMusicEnabled; }
  /// Sends no event, and neither pauses nor resumes.
  void SetIsMusicEnabled(bool value) { isMusicEnabled = value; }

  /// None without a main camera.
  Engine::AudioSource* AudioSource() const;
  const Engine::AssetRef<const Engine::AudioMixerGroup>& AudioMixerGroup() const override {
    return musicMixerGroup;
  }

  Engine::AssetRef<const Engine::AudioMixerGroup> musicMixerGroup;
  std::vector<Engine::AssetRef<const Music>> musicList;

 private:
  void DeclareSavedFields(SavedFields& fields) override;
  void Initialize() override;

  /// None also while the switch is off or there is no source.
  const Music* FindPlayable(std::string_view name, MusicType kind) const;

  std::optional<StaticAudioSource<Music>> staticAudioSource;
  bool isMusicEnabled = true;
};

}  // namespace Korvalo::Systems::Audio
