#pragma once

#include <chrono>

namespace Korvalo::Platform {

/// Says when each frame is due. A late frame shortens the next wait, so the rate holds on average,
/// but a long stall is not made up for with a burst.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  explicit FramePacer(Moment now) : lastFrame(now), due(now) {}

  /// Returns the seconds since the frame before.
  double BeginFrame(Moment now);
  /// Once after each frame. A rate of 0 or less means no limit.
  Moment ScheduleNext(int framesPerSecond);

 private:
  Moment lastFrame;
  Moment due;
};

}  // namespace Korvalo::Platform
