/*
 * Declares the wall clock that answers from the system's own time and time zone.
 */
#pragma once

#include "engine/services/wall_clock.h"

namespace Korvalo::Platform {

class SystemClock final : public Engine::WallClock {
 public:
  Engine::DateTime UtcNow() const override;
  std::chrono::seconds LocalOffset() const override;
};

}  // namespace Korvalo::Platform
