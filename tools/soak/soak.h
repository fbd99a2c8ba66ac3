#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "drive/driver.h"

/// Long and rough plays of the whole game. Each prints what it measured, and throws at the first
/// thing that must not happen.
namespace Korvalo::Soak {

/// The full factory for that long: nothing grows after the first hour, and the money credited is
/// what the screen says.
void Endure(int hours);

/// Taps, drags, two fingers, pop-ups, adverts, pauses, clock jumps and restarts, at random.
void PlayAtRandom(std::uint64_t seed, int actions);

/// Kills a game that saves without a break, and looks at what the next start finds.
void KillWhileSaving(int kills);

/// A driver on the shipped content whose log is expected to stay empty.
class WatchedDriver : public Drive::Driver {
 public:
  WatchedDriver();
  ~WatchedDriver() { Kill(); }

  void RequireEmptyLog() const;

 private:
  std::string problems;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... arguments) {
  if (!holds) throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(arguments)...));
}

}  // namespace Korvalo::Soak
