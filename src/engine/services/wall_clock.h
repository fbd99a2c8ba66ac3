#pragma once

#include <chrono>

#include "engine/core/date_time.h"

namespace Korvalo::Engine {

/// The date and time of day. The player can set it to anything, forwards or back.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// Local time minus universal time.
  virtual std::chrono::seconds LocalOffset() const = 0;

  /// The midnight at which the local day began, in local time.
  DateTime LocalToday() const {
    return std::chrono::floor<std::chrono::days>(UtcNow() + LocalOffset());
  }
};

/// Moves only when it is told to.
class ManualClock final : public WallClock {
 public:
  DateTime UtcNow() const override { return now; }
  std::chrono::seconds LocalOffset() const override { return localOffset; }

  void Advance(double seconds) {
    now += std::chrono::round<DateTime::duration>(std::chrono::duration<double>(seconds));
  }

  DateTime now = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{12};
  std::chrono::seconds localOffset{0};
};

}  // namespace Korvalo::Engine
