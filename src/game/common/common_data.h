#pragma once

#include "engine/data/data_asset.h"

namespace Korvalo::Papermint {

/// The framework's currency reads this too, so it must not need the game's library.
class CommonData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;

  /// The tick's period at normal speed, in seconds of game time.
  float MONEY_FLOW_DURATION = 0.4F;
  float START_CURRENCY = 200;
  /// Degrees per second.
  float MONEY_ROLL_SPEED = 200;
};

}  // namespace Korvalo::Papermint
