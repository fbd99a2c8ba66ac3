/*
 * Extends the listenable asset with a music kind and a loop flag, which MusicSystem copies to its
 * audio source before playing.
 */
#pragma once

#include "framework/ui/sound/listenable.h"

namespace Korvalo::Systems::Audio {

enum class MusicType { None = 0, Music1 = 1 };

class IMusicData : public IListenableData {
 public:
  virtual bool Loop() const = 0;
  virtual MusicType TypeEnum() const = 0;

 protected:
  // Protected, so that no outside code deletes a piece through this interface.
  ~IMusicData() = default;
};

class Music final : public ListenableAsset<IMusicData, MusicType> {
 public:
  bool Loop() const override { return loop; }

  bool loop = false;
};

}  // namespace Korvalo::Systems::Audio
