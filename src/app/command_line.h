#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "app/options.h"

namespace Korvalo::Launcher {

/// Also declares `--version`.
void DeclareOptions(CLI::App& program, Options& options);

/// A write to a pipe that nobody reads, such as a closed log, then fails with EPIPE instead of
/// ending the program, and what the program starts still ends as usual on one.
void TakeClosedPipesAsErrors();

/// Parses the arguments, runs `body` and returns the exit status. A bad argument, or what `body`
/// throws, becomes one line on standard error. A write beyond a limit on the size of files fails
/// with its error.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body);

}  // namespace Korvalo::Launcher
