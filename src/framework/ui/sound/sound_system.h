#pragma once

#include <optional>
#include <string_view>

#include "framework/core/events/event_manager.h"
#include "framework/core/systems/base_system.h"
#include "framework/ui/sound/sound.h"
#include "framework/ui/sound/static_audio_source.h"

namespace Korvalo::Systems::Audio {

struct SoundStatusChangedEvent : CustomEvent {
  static SoundStatusChangedEvent Create(bool soundState) { return {{}, soundState}; }

  bool SoundStatus = false;
};

/// Plays sound effects while its saved switch is on. It must start after the main camera exists.
class SoundSystem final : public BaseSystem<SoundSystem>, public IListenable, public IAudioSystem {
 public:
  /// A one-shot on the shared source: `soundData`, or else what GetSoundData finds.
  void PlayUI(const ISoundData* soundData, std::string_view name = {},
              SoundType kind = SoundType::None) const;
  /// Starts the soundable's source if that is idle and holds the clip; else plays a one-shot on it.
  void Play(const ISoundable* soundable, const Sound& sound) const;
  /// By kind when the name is blank, else by name alone.
  const Sound* GetSoundData(std::string_view name, SoundType kind) const;

  /// Returns the new value. What is playing plays on.
  bool ChangeSoundStatus();
  bool IsSoundEnabled() const { return isSoundEnabled; }
  /// Sends no event.
  void SetIsSoundEnabled(bool value) { isSoundEnabled = value; }

  Engine::AudioSource* AudioSource() const override;
  const Engine::AssetRef<const Engine::AudioMixerGroup>& AudioMixerGroup() const override {
    return soundMixerGroup;
  }

  Engine::AssetRef<const Engine::AudioMixerGroup> soundMixerGroup;
  SoundList uiSounds;

 private:
  void DeclareSavedFields(SavedFields& fields) override;
  void Initialize() override;

  std::optional<StaticAudioSource<Sound>> uiStaticAudioSource;
  bool isSoundEnabled = true;
};

}  // namespace Korvalo::Systems::Audio
