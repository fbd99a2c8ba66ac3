#pragma once

#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::TimeScale {

class TimeScaleSystem final : public BaseSystem<TimeScaleSystem> {
 public:
  /// A slow motion that is under way still ends at normal speed.
  void SetTimeScale(float timeScale);
  /// Returns to normal speed after `delay` seconds of real time. Replaces an earlier slow motion.
  void SetSlower(float slowScale, float delay);

 private:
  Engine::Routine RestoreAfter(float delay);

  Engine::RoutineHandle slowRoutine;
};

}  // namespace Korvalo::Systems::TimeScale
