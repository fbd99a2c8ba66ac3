/*
 * Turns the command line into up to three soak runs, and defines the driver that gathers what the
 * game logs beyond plain messages. The runs share one process and go in a fixed order, so an
 * exception from one keeps the later ones from starting.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/game_folders.h"
#include "soak/soak.h"

namespace Korvalo::Soak {

WatchedDriver::WatchedDriver() {
  services.content = Launcher::OpenContent();
  options.logSink = [this](Engine::LogType type, std::string_view message) {
    if (type != Engine::LogType::Log) problems += fmt::format(" [{}]", message);
  };
}

// Nothing empties the gathered text, so after one problem each later call throws too.
void WatchedDriver::RequireEmptyLog() const { Require(problems.empty(), "Logged:{}", problems); }

}  // namespace Korvalo::Soak

int main(int argc, char** argv) {
  using namespace Korvalo;
  CLI::App program("Plays Papermint long and roughly, and checks what must hold.",
                   "papermint-soak");
  int hours = 0;
  int actions = 0;
  int kills = 0;
  std::uint64_t seed = 1;
  program.add_option("--hours", hours, "Of game time in the full factory");
  program.add_option("--random", actions, "Actions of a random player");
  program.add_option("--seed", seed, "Of the random player (1)");
  program.add_option("--kills", kills, "Times that a saving game is killed");
  // At least one option has to be given; a seed alone satisfies this but starts no run.
  program.require_option();
  return Launcher::RunProgram(program, argc, argv, [&] {
    if (hours > 0) Soak::Endure(hours);
    if (actions > 0) Soak::PlayAtRandom(seed, actions);
    if (kills > 0) Soak::KillWhileSaving(kills);
  });
}
