/*
 * Plays a new game with the greedy player and prints a table of what it buys, when, and after how
 * long a wait. The command line sets the limit on play and the frame rate. PrintCurve launches the
 * game, lets it load, and then steps the player one second at a time until nothing is left to buy
 * or the hours are used up.
 */
#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "app/command_line.h"
#include "app/game_folders.h"
#include "drive/greedy_player.h"

namespace Korvalo::Drive {
namespace {

constexpr double secondsPerHour = 3600;

struct CurveOptions {
  double hours = 100;
  double framesPerSecond = 10;
};

std::string ClockText(double seconds) {
  // Drops the fraction: 3725.9 seconds become 1:02:05.
  const auto whole = static_cast<long>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void PrintCurve(const CurveOptions& options) {
  constexpr double loadingSeconds = 3;
  // Numbers are turned into text before they are put in a row, so the header and the purchases can
  // share one format.
  constexpr std::string_view row = "{:>9}  {:>6}  {:<24}{:>10}  {:>10}\n";
  Driver game;
  game.services.content = Launcher::OpenContent();
  game.Launch();
  game.Run(loadingSeconds);

  fmt::print(row, "time", "wait", "purchase", "price", "income/s");
  GreedyPlayer player(game, options.framesPerSecond);
  int purchases = 0;
  double longestWait = 0;
  while (!player.HasBoughtEverything() && player.SecondsPlayed() < options.hours * secondsPerHour) {
    const std::optional<GreedyPlayer::Purchase> purchase = player.PlayOneSecond();
    // A second without a purchase prints nothing, but the loop's time limit is still checked after
    // it.
    if (!purchase) continue;
    ++purchases;
    longestWait = std::max(longestWait, purchase->wait);
    fmt::print(row, ClockText(purchase->time), fmt::format("{:.0f} s", purchase->wait),
               purchase->button, fmt::format("{:.3g}", purchase->price),
               fmt::format("{:.3g}", game.Look().incomePerSecond));
    // Shows each row at once even when the output goes to a pipe or a file, as a run can be long.
    std::fflush(stdout);
  }
  // If the last purchase falls together with the time limit, this reports that everything was
  // bought.
  fmt::print("{} after {}: {} purchases, the longest wait {:.0f} s\n",
             player.HasBoughtEverything() ? "Everything bought" : "Stopped",
             ClockText(player.SecondsPlayed()), purchases, longestWait);
}

}  // namespace
}  // namespace Korvalo::Drive

int main(int argc, char** argv) {
  using namespace Korvalo;

  CLI::App program("Lets the greedy player play a new game, and prints each of its purchases.",
                   "papermint-balance");
  Drive::CurveOptions options;
  program.add_option("--hours", options.hours, "Stop after this much play (100)")
      ->check(CLI::PositiveNumber);
  program.add_option("--fps", options.framesPerSecond, "The frame rate of the game (10)")
      ->check(CLI::Range(5.0, 240.0));
  return Launcher::RunProgram(program, argc, argv, [&] { Drive::PrintCurve(options); });
}
