/*
 * Checks the due times that the pacer gives out against fixed moments passed in by hand, so that
 * nothing has to sleep.
 */
#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace Korvalo::Platform {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, MakesUpForOversleepingButNotForAStall) {
  const FramePacer::Moment start{1h};
  FramePacer pacer(start);
  pacer.BeginFrame(start);
  EXPECT_EQ(pacer.ScheduleNext(50), start + 20ms);

  EXPECT_DOUBLE_EQ(pacer.BeginFrame(start + 23ms), 0.023);
  // The frame began 3 ms late, yet the next is due at 40 ms, not 43.
  EXPECT_EQ(pacer.ScheduleNext(50), start + 40ms);

  pacer.BeginFrame(start + 500ms);
  EXPECT_EQ(pacer.ScheduleNext(50), start + 520ms);
  EXPECT_LE(pacer.ScheduleNext(0), start + 500ms);
}

}  // namespace
}  // namespace Korvalo::Platform
