#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "app/options.h"

namespace Korvalo::Launcher {

/// Also declares `--version`.
void DeclareOptions(CLI::App& program, Options& options);

/// Parses the arguments, runs `body` and returns the exit status. A bad argument, or what `body`
/// throws, becomes one line on standard error. A write beyond a limit on the size of files fails
/// with its error.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body);

}  // namespace Korvalo::Launcher
