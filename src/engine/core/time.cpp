#include "engine/core/time.h"

#include <algorithm>

namespace Korvalo::Engine {

void Time::SetScale(float value) { scale = std::max(0.0F, value); }

void Time::BeginFrame(double elapsedSeconds) {
  realDelta = std::clamp(elapsedSeconds, 0.0, longestStep);
  delta = frozen ? 0 : realDelta * scale;
  real += realDelta;
  game += delta;
  ++frame;
}

bool Time::TakeFixedStep() {
  if (static_cast<double>(fixedStepsTaken + 1) * fixedStep > game + tolerance) return false;
  ++fixedStepsTaken;
  return true;
}

}  // namespace Korvalo::Engine
