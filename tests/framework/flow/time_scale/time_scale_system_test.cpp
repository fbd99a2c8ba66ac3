/*
 * Checks that a slow motion started during another takes its place and has its full length.
 */
#include "framework/flow/time_scale/time_scale_system.h"

#include "support/engine_test.h"

namespace Korvalo::Systems::TimeScale {
namespace {

using TimeScaleSystemTest = Testing::EngineTest;

TEST_F(TimeScaleSystemTest, ASecondSlowMotionReplacesTheFirstAndEndsInRealTime) {
  auto& system = New<TimeScaleSystem>();
  system.SetSlower(0.2F, 1);
  RunSeconds(0.5);
  system.SetSlower(0.5F, 1);
  // Only 0.475 seconds of game time pass here at half speed, so the scale returning to 1 at one
  // second shows that real time is counted.
  RunSeconds(0.95);
  EXPECT_EQ(App().GetTime().Scale(), 0.5F);
  RunSeconds(0.05);
  EXPECT_EQ(App().GetTime().Scale(), 1);
}

}  // namespace
}  // namespace Korvalo::Systems::TimeScale
