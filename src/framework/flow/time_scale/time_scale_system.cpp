/*
 * Sets the engine's time scale, either until further notice or for a while, with a routine that
 * puts it back to 1.
 */
#include "framework/flow/time_scale/time_scale_system.h"

#include "engine/application/application.h"

namespace Korvalo::Systems::TimeScale {

void TimeScaleSystem::SetTimeScale(float timeScale) { App().GetTime().SetScale(timeScale); }

void TimeScaleSystem::SetSlower(float slowScale, float delay) {
  // Left running, the earlier routine would cut the new slow motion short.
  slowRoutine.Stop();
  SetTimeScale(slowScale);
  slowRoutine = StartRoutine(RestoreAfter(delay));
}

Engine::Routine TimeScaleSystem::RestoreAfter(float delay) {
  co_await Engine::WaitForRealSeconds(delay);
  SetTimeScale(1);
}

}  // namespace Korvalo::Systems::TimeScale
