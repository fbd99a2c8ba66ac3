#pragma once

#include <concepts>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/type_name.h"
#include "framework/ui/sound/listenable.h"

namespace Korvalo::Systems::Audio {

/// A source on a child of the main camera. Without that camera it has no source and plays nothing.
class CameraAudioSource {
 public:
  Engine::AudioSource* AudioSource() const { return audioSource.Get(); }
  /// Unless it is a one-shot, the data's clip, volume and pitch stay in the source.
  void Play(const IListenableData& data, bool playOneShot) const;

 protected:
  CameraAudioSource(std::string_view dataTypeName,
                    Engine::AssetRef<const Engine::AudioMixerGroup> audioMixerGroup);

 private:
  Engine::Handle<Engine::AudioSource> audioSource;
};

/// The source that all data of one type shares; its object is named after that type.
template <std::derived_from<IListenableData> T>
class StaticAudioSource final : public CameraAudioSource {
 public:
  explicit StaticAudioSource(Engine::AssetRef<const Engine::AudioMixerGroup> audioMixerGroup)
      : CameraAudioSource(Engine::FullName<T>(), std::move(audioMixerGroup)) {}
};

}  // namespace Korvalo::Systems::Audio
