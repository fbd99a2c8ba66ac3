#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "framework/core/utility/string_extentions.h"

namespace Korvalo::Engine {
class AudioSource;
}

namespace Korvalo::Systems::Audio {

/// An asset that can be played.
class IListenableData {
 public:
  virtual int Type() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const Engine::AssetRef<const Engine::AudioClip>& Clip() const = 0;
  virtual float Volume() const = 0;
  virtual float Pitch() const = 0;

 protected:
  ~IListenableData() = default;
};

class IListenable {
 public:
  /// None once the object that carries it is gone.
  virtual Engine::AudioSource* AudioSource() const = 0;

 protected:
  ~IListenable() = default;
};

class IAudioSystem {
 public:
  virtual const Engine::AssetRef<const Engine::AudioMixerGroup>& AudioMixerGroup() const = 0;

 protected:
  ~IAudioSystem() = default;
};

/// The fields that a sound and a piece of music share.
template <class Interface, class Kind>
class ListenableAsset : public Engine::Asset, public Interface {
 public:
  int Type() const override { return static_cast<int>(type); }
  Kind TypeEnum() const override { return type; }
  const std::string& Name() const override { return name; }
  const Engine::AssetRef<const Engine::AudioClip>& Clip() const override { return clip; }
  float Volume() const override { return volume; }
  float Pitch() const override { return pitch; }

  Kind type = Kind::None;
  std::string name;
  Engine::AssetRef<const Engine::AudioClip> clip;
  /// From 0 to 1.
  float volume = 0.75F;
  /// From -3 to 3. A one-shot ignores it.
  float pitch = 1;
};

/// The first asset with this name or, when the name is blank, of this kind; or none.
template <class T, class Kind>
const T* FindListenable(const std::vector<Engine::AssetRef<const T>>& assets, std::string_view name,
                        Kind kind) {
  const bool byKind = Utility::Extentions::StringExtentions::IsBlank(name);
  const auto found = std::ranges::find_if(assets, [&](const auto& asset) {
    return asset && (byKind ? asset->type == kind : asset->name == name);
  });
  return found == assets.end() ? nullptr : found->get();
}

}  // namespace Korvalo::Systems::Audio
