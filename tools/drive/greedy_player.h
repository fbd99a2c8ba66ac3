#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace Korvalo::Drive {

/// The player by whom the balance is judged: once a second it buys the cheapest thing that it can
/// afford, with real taps. It sits through interstitials and never watches a rewarded video.
class GreedyPlayer {
 public:
  struct Purchase {
    std::string button;
    double price = 0;
    /// Seconds on the wall clock: since the player began, and since its last purchase.
    double time = 0;
    double wait = 0;
  };

  /// The game must have finished loading. A low frame rate gets through more hours.
  GreedyPlayer(Driver& game, double framesPerSecond);

  std::optional<Purchase> PlayOneSecond();

  double SecondsPlayed() const;
  double SecondsSincePurchase() const { return SecondsPlayed() - lastPurchaseTime; }
  bool HasBoughtEverything() const { return hasBoughtEverything; }

 private:
  std::optional<Button> TakeTurn();
  /// Whether something was in the way.
  bool ClearScreen(const std::vector<Button>& buttons);
  bool Buy(const Button& offer);
  /// Notes the menu's prices, after buying `offer` if there is one.
  bool VisitMenu(const std::optional<Button>& offer);

  Driver& game;
  double framesPerSecond;
  Engine::DateTime start;
  double lastPurchaseTime = 0;
  std::optional<std::vector<Button>> menuOffers;  // As last seen.
  bool hasBoughtEverything = false;
};

}  // namespace Korvalo::Drive
