/*
 * Turns the command line into a configured driver, launches the game, and hands standard input and
 * output to the command loop. The options are declared before parsing, and the session runs in the
 * callback given to RunProgram. When the loop ends, what is left of the run is killed, and a save
 * that failed on quitting becomes an exception.
 */
#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/command_line.h"
#include "app/game_folders.h"
#include "drive/driver.h"
#include "drive/protocol.h"

namespace Korvalo::Drive {
namespace {

Engine::DateTime ParseMoment(const std::string& text) {
  using namespace std::chrono;
  std::tm parts{};
  std::istringstream stream(text);
  stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
  // std::tm counts years from 1900 and months from 0, so January 2026 arrives as 126 and 0.
  const year_month_day date = year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
  std::string zone;
  // A failed get_time leaves the stream failed, so reading the zone fails too. The date check
  // refuses a day such as 30 February, which get_time lets through.
  if (!(stream >> zone) || zone != "Z" || !date.ok() || date.year() < year{1}) {
    throw CLI::ValidationError("--now", '"' + text + "\" is not like 2026-01-05T12:00:00Z");
  }
  return sys_days{date} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
}

void DeclareDriverOptions(CLI::App& program, Driver& driver) {
  // The option must exist by now, so Launcher::DeclareOptions has to run first.
  program.get_option("--data-dir")->required();
  program
      .add_option_function<std::string>(
          "--now", [&driver](const std::string& text) { driver.clock->now = ParseMoment(text); },
          "Where the wall clock starts (2026-01-05T12:00:00Z)")
      ->type_name("MOMENT");
  program.add_option("--seed", driver.options.seed, "Of the random generator (1)");
}

void LaunchAndServe(Driver& driver, const Launcher::Options& options) {
  const Launcher::GameFolders folders(options);
  // Services and options count for the next Launch, so they are filled in before it.
  folders.InstallIn(driver.services);
  driver.device->screen = Engine::Screen::Whole(options.size);
  driver.options.isEditor = options.editor;
  driver.Launch();
  Serve(driver, std::cin, std::cout);
  // If the input ended without a quit, the game is still running here and ends unsaved.
  driver.Kill();
  // As the game itself ends then; the answer to the quit has said it too.
  if (const auto& unsaved = driver.UnsavedAtQuit()) throw std::runtime_error(*unsaved);
}

}  // namespace
}  // namespace Korvalo::Drive

int main(int argc, char** argv) {
  using namespace Korvalo;

  CLI::App program("Plays Papermint without a window, by commands on standard input.",
                   "papermint-drive");
  Launcher::Options options;
  Drive::Driver driver;
  Launcher::DeclareOptions(program, options);
  Drive::DeclareDriverOptions(program, driver);
  return Launcher::RunProgram(program, argc, argv, [&] { Drive::LaunchAndServe(driver, options); });
}
