/*
 * Plays in turns of about a second: one decision, then the clock runs on to the end of the turn. A
 * turn first clears a pop-up or an advert, next learns the menu's prices if they are unknown, and
 * otherwise buys the cheapest affordable offer. Menu prices are remembered from the last visit,
 * while world prices are read afresh from the active buttons.
 */
#include "drive/greedy_player.h"

#include <algorithm>
#include <cmath>

#include "framework/flow/currency/currency_system.h"

namespace Korvalo::Drive {
namespace {

/// A pop-up takes no longer than this to open or to close.
constexpr double popUpSeconds = 0.4;

std::vector<Button> OffersAmong(std::vector<Button> buttons) {
  std::erase_if(buttons, [](const Button& button) { return !button.price; });
  return buttons;
}

bool IsVideoOffer(const Button& button) { return button.worldCenter && !button.price; }

}  // namespace

GreedyPlayer::GreedyPlayer(Driver& game, double framesPerSecond)
    : game(game), framesPerSecond(framesPerSecond), start(game.clock->now) {}

std::optional<GreedyPlayer::Purchase> GreedyPlayer::PlayOneSecond() {
  // Rounding keeps small overruns from adding up: a turn begun at 12.02 aims for 13, and one begun
  // at 12.98 for 14.
  const double end = std::round(SecondsPlayed()) + 1;
  std::optional<Purchase> purchase;
  if (const std::optional<Button> bought = TakeTurn()) {
    // The wait must be read before lastPurchaseTime moves, or it would come out as zero.
    purchase = {bought->name, *bought->price, SecondsPlayed(), SecondsSincePurchase()};
    lastPurchaseTime = purchase->time;
  }
  // A turn can outlast its second, since a menu visit has two pop-up waits besides its taps. One
  // frame still runs then.
  game.Run(std::max(end - SecondsPlayed(), 1 / framesPerSecond), framesPerSecond);
  return purchase;
}

double GreedyPlayer::SecondsPlayed() const {
  return std::chrono::duration<double>(game.clock->now - start).count();
}

std::optional<Button> GreedyPlayer::TakeTurn() {
  const std::vector<Button> buttons = ActiveButtons(game.App());
  if (ClearScreen(buttons)) return std::nullopt;
  if (!menuOffers) {
    VisitMenu(std::nullopt);
    return std::nullopt;
  }

  std::vector<Button> offers = OffersAmong(buttons);
  offers.insert(offers.end(), menuOffers->begin(), menuOffers->end());
  hasBoughtEverything = offers.empty() && std::ranges::none_of(buttons, IsVideoOffer);
  // Among equal prices the first wins, so a world offer goes before one from the menu.
  const auto cheapest = std::ranges::min_element(offers, {}, &Button::price);
  if (cheapest == offers.end() || CurrencyRef()->Currency() < *cheapest->price) return std::nullopt;
  const bool wasSold = cheapest->worldCenter ? Buy(*cheapest) : VisitMenu(*cheapest);
  return wasSold ? std::optional(*cheapest) : std::nullopt;
}

bool GreedyPlayer::ClearScreen(const std::vector<Button>& buttons) {
  const bool isAdvertUp =
      game.Game().GetLocalServices().adverts->Showing() != Local::AdvertKind::None;
  const std::string_view wayOut = isAdvertUp ? "AdClose" : "Background";
  // An advert that has no close button yet still uses up the turn, without a tap.
  if (!FindButton(buttons, wayOut)) return isAdvertUp;
  game.Press(wayOut);
  return true;
}

bool GreedyPlayer::Buy(const Button& offer) {
  game.Press(offer.name);
  // An advert that has just come up takes the tap instead.
  const std::vector<Button> buttons = ActiveButtons(game.App());
  const Button* after = FindButton(buttons, offer.name);
  // A sale shows as a button that is gone or has a new price.
  return !after || after->price != offer.price;
}

bool GreedyPlayer::VisitMenu(const std::optional<Button>& offer) {
  game.Press("MenuButton");
  game.Run(popUpSeconds, framesPerSecond);
  // The noted offers stay as they were, so a failed first visit is tried again.
  if (!FindButton(ActiveButtons(game.App()), "Background")) return false;

  const bool wasSold = offer && Buy(*offer);
  menuOffers = OffersAmong(ActiveButtons(game.App()));
  // World offers are collected anew in TakeTurn, and would be listed twice if kept here.
  std::erase_if(*menuOffers, [](const Button& button) { return button.worldCenter.has_value(); });
  game.Press("Background");
  game.Run(popUpSeconds, framesPerSecond);
  return wasSold;
}

}  // namespace Korvalo::Drive
