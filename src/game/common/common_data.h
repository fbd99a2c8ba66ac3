#pragma once

#include "engine/data/data_asset.h"

namespace Korvalo::Papermint {

/// The framework's currency reads this too, so it must not need the game's library.
class CommonData final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override {
    reader.ReadOptional("MONEY_FLOW_DURATION", MONEY_FLOW_DURATION);
    reader.ReadOptional("START_CURRENCY", START_CURRENCY);
    reader.ReadOptional("MONEY_ROLL_SPEED", MONEY_ROLL_SPEED);
    if (MONEY_FLOW_DURATION <= 0) reader["MONEY_FLOW_DURATION"].Fail("must be more than 0");
    if (START_CURRENCY < 0) reader["START_CURRENCY"].Fail("must not be negative");
  }

  /// The tick's period at normal speed, in seconds of game time.
  float MONEY_FLOW_DURATION = 0.4F;
  float START_CURRENCY = 200;
  /// Degrees per second.
  float MONEY_ROLL_SPEED = 200;
};

}  // namespace Korvalo::Papermint
