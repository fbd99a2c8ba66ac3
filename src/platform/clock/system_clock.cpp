/*
 * Takes UTC time from the system clock and the zone's offset from the C library.
 */
#include "platform/clock/system_clock.h"

#include <ctime>

namespace Korvalo::Platform {

Engine::DateTime SystemClock::UtcNow() const {
  return std::chrono::floor<Engine::DateTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, with daylight saving included.
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace Korvalo::Platform
