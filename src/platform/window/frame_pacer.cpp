/*
 * BeginFrame records the start that ScheduleNext measures lateness from, so it has to come first
 * in each frame.
 */
#include "platform/window/frame_pacer.h"

#include <utility>

namespace Korvalo::Platform {

double FramePacer::BeginFrame(Moment now) {
  return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

FramePacer::Moment FramePacer::ScheduleNext(int framesPerSecond) {
  if (framesPerSecond <= 0) return due = lastFrame;
  const auto period = Moment::duration(std::chrono::seconds(1)) / framesPerSecond;
  // At 50 frames per second the period is 20 ms: a frame 15 ms late waits 5 ms from its start, one
  // 25 ms late starts a new schedule.
  if (lastFrame - due > period) due = lastFrame;
  return due += period;
}

}  // namespace Korvalo::Platform
