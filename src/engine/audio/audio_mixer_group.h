#pragma once

#include "engine/core/asset.h"

namespace Korvalo::Engine {

/// One fader for all the sources, and the groups, that are routed to it.
class AudioMixerGroup final : public Asset {
 public:
  float Gain() const { return volume * (parent ? parent->Gain() : 1); }

  float volume = 1;
  AssetRef<const AudioMixerGroup> parent;
};

}  // namespace Korvalo::Engine
