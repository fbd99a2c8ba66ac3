#pragma once

#include "framework/ui/sound/audioable_data.h"
#include "framework/ui/sound/sound_system.h"

namespace Korvalo::Systems::Audio {

/// Plays a scene object's own sounds. One without sounds removes itself as it wakes.
class SoundComponent final : public Engine::Component, public ISoundable {
 public:
  /// The first of its sounds of that kind, if it has one.
  void Play(SoundType kind);

  const SoundList& Sounds() const override { return sounds; }
  Engine::AudioSource* AudioSource() const override { return audioSource.Get(); }

  /// Without it the source keeps its own settings.
  Engine::AssetRef<const AudioableData> audioableData;
  /// The source holds the first.
  SoundList sounds;

 private:
  void OnWake() override;

  SystemRef<SoundSystem> soundSystem;
  Engine::Handle<Engine::AudioSource> audioSource;
};

}  // namespace Korvalo::Systems::Audio
