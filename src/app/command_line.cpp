#include "app/command_line.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <signal.h>

namespace Korvalo::Launcher {
namespace {

constexpr int usageStatus = 2;
constexpr int smallestSide = 64;
constexpr int largestSide = 8192;

Engine::IVec2 ParseSize(const std::string& text) {
  Engine::IVec2 size{0};
  char cross = 0;
  std::istringstream stream(text);
  const bool isWellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
  if (isWellFormed && size == glm::clamp(size, smallestSide, largestSide)) return size;
  throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}",
                                                   text, smallestSide, largestSide));
}

/// The call that raised the signal then fails with its error, instead of the program ending on the
/// spot. A handler, unlike an ignored signal, is not handed on through exec: the programs that the
/// game starts keep the usual end.
void CatchAndCarryOn(int signal) {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

int Fail(const CLI::App& program, const std::exception& error, int status) {
  std::cerr << program.get_name() << ": " << error.what() << '\n';
  return status;
}

}  // namespace

void DeclareOptions(CLI::App& program, Options& options) {
  program.set_version_flag("--version", program.get_name() + " " PAPERMINT_VERSION);
  program.add_option("--data-dir", options.dataDir, "Where the save is kept")
      ->type_name("DIR")
      // An empty one would be taken for the player's own.
      ->check([](const std::string& dir) { return dir.empty() ? "it is empty" : ""; });
  program.add_option("--content-dir", options.contentDir, "The game's data assets and art")
      ->type_name("DIR");
  program
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
          "The size of the screen (540x960)")
      ->type_name("WxH");
  program.add_flag("--editor", options.editor, "A developer's run, in which adverts are skipped");
}

void TakeClosedPipesAsErrors() { CatchAndCarryOn(SIGPIPE); }

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body) {
  // A write beyond a limit on the size of files fails as one on a full disk does, and is reported.
  CatchAndCarryOn(SIGXFSZ);
  try {
    program.parse(argc, argv);
    body();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    return program.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    return Fail(program, error, usageStatus);
  } catch (const std::exception& error) {
    return Fail(program, error, EXIT_FAILURE);
  }
}

}  // namespace Korvalo::Launcher
