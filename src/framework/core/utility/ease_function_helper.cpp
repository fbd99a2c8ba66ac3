/*
 * Computes the curves that are written out by hand and not taken from the engine's easing.
 */
#include "framework/core/utility/ease_function_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvalo::Utilities::EaseFunctionHelper {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

}  // namespace

float Linear(float start, float end, float value) {
  return glm::mix(start, end, std::clamp(value, 0.0F, 1.0F));
}

float Spring(float start, float end, float value) {
  const float t = std::clamp(value, 0.0F, 1.0F);
  // The power term falls to 0 at t = 1, so the curve ends exactly on `end`. Before that it
  // overshoots: t = 0.5 gives about 1.05.
  const float wobble = std::sin(t * pi * (0.2F + 2.5F * t * t * t)) * std::pow(1 - t, 2.2F);
  return glm::mix(start, end, (wobble + t) * (1 + 1.2F * (1 - t)));
}

float Slerp(float start, float end, float value) {
  float turn = end - start;
  // From 350 to 10 the turn is -340, which becomes 20; halfway the result is 360, not wrapped to
  // 0.
  if (std::abs(turn) > 180) turn -= std::copysign(360.0F, turn);
  return start + turn * value;
}

float Punch(float amplitude, float value) {
  // At 1 the formula would still leave about 0.0008 of the amplitude.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * pi / 0.3F);
}

}  // namespace Korvalo::Utilities::EaseFunctionHelper
