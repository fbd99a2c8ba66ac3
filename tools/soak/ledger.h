#pragma once

#include <map>
#include <string>

#include "drive/driver.h"

namespace Korvalo::Soak {

/// What the player owns: every unlock, level and menu step, by its save key.
using Belongings = std::map<std::string, int>;

Belongings BelongingsIn(Drive::Driver& driver);
/// Throws unless `after` has all that `before` has. Returns how much more it has.
int Gain(const Belongings& before, const Belongings& after);

/// Watches one run, and throws unless each purchase is paid for exactly once: by a charge that the
/// money covered, or by a video.
class Ledger final : public Engine::Object {
 public:
  explicit Ledger(Drive::Driver& driver);

  /// Checks what has happened since the last call, and returns the number of purchases.
  int Audit();
  const Belongings& Owned() const { return owned; }

 private:
  void OnCurrencyChange(double change, bool isAnimated);
  void OnVideoEnd(Engine::RewardedResult result);

  Drive::Driver& driver;
  Belongings owned;
  double balance = 0;
  int charges = 0;
  int videos = 0;
  /// Notices of no change. A price of tens leaves no trace on a balance of 1e18.
  int roundedAway = 0;
  bool wasOverdrawn = false;
};

}  // namespace Korvalo::Soak
