/*
 * Plays the game with weighted random actions and checks it after each one. An action works
 * through the driver, then the ledger audits what was bought and the log must still be empty.
 * Restarts and crashes replace the ledger, and compare what the new launch owns with snapshots
 * taken earlier. A failure ends the run with the seed and the number of the action.
 */
#include <algorithm>
#include <optional>

#include "engine/ui/pointer_system.h"
#include "framework/flow/levels/level_system.h"
#include "soak/ledger.h"
#include "soak/soak.h"

namespace Korvalo::Soak {
namespace {

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : random(seed) {
    // The same seed goes to the player's own draws and to the game, and has to be set before the
    // launch.
    driver.options.seed = seed;
    Launch();
  }

  void Act() {
    struct Habit {
      int weight;
      void (RandomPlayer::*action)();
    };
    using Self = RandomPlayer;
    constexpr Habit habits[] = {
        {34, &Self::PressAButton}, {18, &Self::Wait},   {14, &Self::LeaveWhatCovers},
        {8, &Self::Tap},           {6, &Self::Drag},    {6, &Self::UseTwoFingers},
        {6, &Self::FindMoney},     {2, &Self::Pause},   {2, &Self::SetTheClock},
        {1, &Self::UpsetAdverts},  {1, &Self::Restart}, {1, &Self::Crash},
        {1, &Self::ReloadTheLevel}};
    int draw = random.Between(1, 100);
    const Habit* habit = habits;
    while ((draw -= habit->weight) > 0) ++habit;
    (this->*habit->action)();
    purchases += ledger->Audit();
    driver.RequireEmptyLog();
  }

  int purchases = 0;
  int launches = 0;

 private:
  void Launch() {
    driver.Launch();
    // The new ledger takes its starting point from the game just launched, so it must come after
    // the launch. Counts not yet audited go with the old one.
    ledger.emplace(driver);
    ++launches;
  }

  Engine::Vec2 AnyPoint() {
    const Engine::Vec2 size = driver.device->screen.size;
    return {random.Between(0.0F, size.x), random.Between(0.0F, size.y)};
  }

  std::optional<Drive::Button> AnyButton() {
    const std::vector<Drive::Button> buttons = Drive::ActiveButtons(driver.App());
    if (buttons.empty()) return std::nullopt;
    // Half of the time one of the last few, which are those of the screen and its pop-ups.
    const int last = static_cast<int>(buttons.size()) - 1;
    // With 30 buttons the narrow draw takes indexes 21 to 29; with 9 or fewer both draws cover the
    // whole list.
    return buttons[random.Between(random.CoinFlip() ? 0 : std::max(0, last - 8), last)];
  }

  void PressAButton() {
    if (const auto button = AnyButton()) PressIfItTakes(button->name);
  }

  void LeaveWhatCovers() {
    const std::vector<Drive::Button> buttons = Drive::ActiveButtons(driver.App());
    for (const char* name : {"AdClose", "Background"}) {
      if (Drive::FindButton(buttons, name)) return PressIfItTakes(name);
    }
    driver.Run(3, 10);
  }

  /// A button chosen at random may well lie under another, or be locked.
  void PressIfItTakes(std::string_view name) {
    // Only a refused tap is forgiven. Any other exception goes up and ends the run.
    try {
      driver.Press(name);
    } catch (const Drive::RefusedTap&) {
      // As a player's tap on what covers the button.
    }
  }

  void Wait() { driver.Run(random.Between(0.0F, 6.0F), random.Between(3, 60)); }

  void Tap() {
    const Engine::Vec2 point = AnyPoint();
    driver.Down(point);
    driver.Up(point);
  }

  void Drag() {
    driver.Down(AnyPoint());
    for (int steps = random.Between(0, 4); steps > 0; --steps) driver.Move(AnyPoint());
    // About one drag in ten never lifts, so the actions after it start with a finger still down.
    if (random.Between(0, 9) > 0) driver.Up(AnyPoint());
  }

  /// Both land and lift in the same frames, often on the same button.
  void UseTwoFingers() {
    const auto button = AnyButton();
    const Engine::Vec2 first = button ? button->center : AnyPoint();
    const Engine::Vec2 second = random.CoinFlip() ? first : AnyPoint();
    driver.App().Pointers().Press(1, Drive::Flipped(second, driver.App()));
    driver.Down(first);
    driver.App().Pointers().Release(1, Drive::Flipped(second, driver.App()));
    driver.Up(first);
  }

  void FindMoney() {
    const auto button = AnyButton();
    // A price of 200 brings between 100 and 400, so the grant alone may fall short of the price or
    // exceed it.
    if (button && button->price) driver.Grant(*button->price * random.Between(0.5F, 2.0F));
  }

  void Pause() {
    driver.Pause();
    // Pausing counts as a save: a later crash may not take away anything owned here.
    saved = ledger->Owned();
    driver.Skip(random.Between(0, 7200));
    driver.Resume();
  }

  void SetTheClock() {
    // Up to 400 days either way, scaled by a random fraction: -100 days at 0.5 sets the clock back
    // 50 days, or 4,320,000 seconds.
    driver.Skip(random.Between(-400, 400) * 86'400.0 * random.Between(0.0F, 1.0F));
  }

  void UpsetAdverts() {
    Local::LocalAdverts& adverts = *driver.Game().GetLocalServices().adverts;
    adverts.available = random.Between(0, 3) > 0;
    adverts.failing = random.Between(0, 3) == 0;
  }

  void ReloadTheLevel() {
    // One load at a time, as the game's own buttons have it: an advert would hold this one up.
    const Drive::Sight sight = driver.Look();
    if (sight.state != "GamePlayingState" || sight.ad != Local::AdvertKind::None) return;
    SystemRef<Systems::Levels::LevelSystem>()->ConfigureAndLoadLevel();
    driver.Run(3, 20);
  }

  void Restart() {
    const Drive::Sight before = driver.Look();
    saved = ledger->Owned();
    driver.Quit();
    driver.Skip(random.Between(0, 3600));
    Launch();
    // Gain throws if anything fell, so a result of 0 means that every level is the same as before.
    Require(Gain(saved, ledger->Owned()) == 0, "A restart brought a present");
    // The money is compared before the game runs on, as running could earn more.
    Require(driver.Look().currency == before.currency, "A restart changed the money");
    driver.Run(0.2);
    RequireSamePrices(before);
  }

  /// The save may be right and the factory still be built wrongly from it.
  void RequireSamePrices(const Drive::Sight& before) {
    const Drive::Sight after = driver.Look();
    for (const Drive::Button& button : before.buttons) {
      if (!button.worldCenter || !button.price) continue;
      const Drive::Button* again = after.Find(button.name);
      // A button that is gone or has no price now counts as 0, and so fails against any other
      // earlier price.
      const double price = again ? again->price.value_or(0) : 0;
      Require(price == *button.price, "A restart changed the price of {} from {} to {}",
              button.name, *button.price, price);
    }
  }

  /// What was bought since the last save may be gone, and nothing else.
  void Crash() {
    // There is no Quit before this launch, unlike in Restart. The two calls to Gain are there for
    // what they throw: the first sets the floor, the second the ceiling. A level saved at 3 and at
    // 5 when the crash came may return as 3, 4 or 5, but not as 2 or 6. Until the first pause or
    // restart the saved snapshot is empty and sets no floor.
    const Belongings before = ledger->Owned();
    Launch();
    Gain(saved, ledger->Owned());
    Gain(ledger->Owned(), before);
  }

  Engine::Random random;
  WatchedDriver driver;
  // Declared after the driver it refers to, so that it is destroyed first.
  std::optional<Ledger> ledger;
  Belongings saved;
};

}  // namespace

void PlayAtRandom(std::uint64_t seed, int actions) {
  RandomPlayer player(seed);
  for (int action = 1; action <= actions; ++action) {
    try {
      player.Act();
    } catch (const std::exception& failure) {
      // Throws again with the seed and the action, counted from 1, which leaves the loop at the
      // first failure.
      Require(false, "Seed {}, action {}: {}", seed, action, failure.what());
    }
  }
  fmt::print("Seed {}: {} actions, {} purchases, {} launches.\n", seed, actions, player.purchases,
             player.launches);
}

}  // namespace Korvalo::Soak
