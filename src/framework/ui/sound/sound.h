#pragma once

#include "framework/ui/sound/listenable.h"

namespace Korvalo::Systems::Audio {

enum class SoundType {
  None = 0,
  ButtonClick = 1,
  ToggleButtonEnabled = 2,
  ToggleButtonDisabled = 3,
  CurrencyUpdate = 4,
};

class ISoundData : public IListenableData {
 public:
  virtual SoundType TypeEnum() const = 0;

 protected:
  ~ISoundData() = default;
};

class Sound final : public ListenableAsset<ISoundData, SoundType> {};

using SoundList = std::vector<Engine::AssetRef<const Sound>>;

/// Something that plays sounds of its own on a source of its own.
class ISoundable : public IListenable {
 public:
  virtual const SoundList& Sounds() const = 0;

 protected:
  ~ISoundable() = default;
};

}  // namespace Korvalo::Systems::Audio
