#pragma once

#include <iosfwd>

namespace Korvalo::Drive {

class Driver;

/// Reads one command a line and answers each with one line of JSON, flushed, until the input ends
/// or the game has quit. docs/driver.md lists the commands.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Korvalo::Drive
