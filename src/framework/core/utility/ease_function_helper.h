/*
 * Offers every easing curve under a name that can be called like a function. The standard curves
 * are constant objects of one type, each holding the engine's ease that it passes on to
 * Engine::Eased. Linear, Spring, Slerp and Punch are real functions with formulas of their own.
 * Wherever a start and an end are given, the curve yields a weight or an angle that is applied
 * between them.
 */
#pragma once

#include "engine/core/easing.h"
#include "engine/core/math.h"

/// The easing curves as functions. Each is called with (value), which runs from 0 to 1, or with
/// (start, end, value).
namespace Korvalo::Utilities::EaseFunctionHelper {

/// One of the curves that tweens use.
struct Standard {
  float operator()(float value) const { return Engine::Eased(ease, value); }
  float operator()(float start, float end, float value) const {
    // glm::mix does not clamp the weight, so a curve that rises above 1 carries the result past
    // `end`. A weight of 0.25 between 10 and 20 gives 12.5.
    return glm::mix(start, end, (*this)(value));
  }
  // One weight serves all three components, so the point stays on the straight line through
  // `start` and `end`.
  Engine::Vec3 operator()(Engine::Vec3 start, Engine::Vec3 end, float value) const {
    return glm::mix(start, end, (*this)(value));
  }

  // Standard stays an aggregate, which is what lets the constants below be written with just this
  // value in braces.
  Engine::Ease ease;
};

// Being objects, these can be passed to a template or a std::function without picking an overload,
// which the overloaded names Linear, Spring and Slerp do not allow. `inline` gives the whole
// program one object for each.
inline constexpr Standard EaseInQuad{Engine::Ease::InQuad};
inline constexpr Standard EaseOutQuad{Engine::Ease::OutQuad};
inline constexpr Standard EaseInOutQuad{Engine::Ease::InOutQuad};
inline constexpr Standard EaseInCubic{Engine::Ease::InCubic};
inline constexpr Standard EaseOutCubic{Engine::Ease::OutCubic};
inline constexpr Standard EaseInOutCubic{Engine::Ease::InOutCubic};
inline constexpr Standard EaseInQuart{Engine::Ease::InQuart};
inline constexpr Standard EaseOutQuart{Engine::Ease::OutQuart};
inline constexpr Standard EaseInOutQuart{Engine::Ease::InOutQuart};
inline constexpr Standard EaseInQuint{Engine::Ease::InQuint};
inline constexpr Standard EaseOutQuint{Engine::Ease::OutQuint};
inline constexpr Standard EaseInOutQuint{Engine::Ease::InOutQuint};
inline constexpr Standard EaseInSine{Engine::Ease::InSine};
inline constexpr Standard EaseOutSine{Engine::Ease::OutSine};
inline constexpr Standard EaseInOutSine{Engine::Ease::InOutSine};
inline constexpr Standard EaseInExpo{Engine::Ease::InExpo};
inline constexpr Standard EaseOutExpo{Engine::Ease::OutExpo};
inline constexpr Standard EaseInOutExpo{Engine::Ease::InOutExpo};
inline constexpr Standard EaseInCirc{Engine::Ease::InCirc};
inline constexpr Standard EaseOutCirc{Engine::Ease::OutCirc};
inline constexpr Standard EaseInOutCirc{Engine::Ease::InOutCirc};
inline constexpr Standard EaseInBounce{Engine::Ease::InBounce};
inline constexpr Standard EaseOutBounce{Engine::Ease::OutBounce};
inline constexpr Standard EaseInOutBounce{Engine::Ease::InOutBounce};
// The Back and Elastic curves leave the range from 0 to 1 on their way, so a colour or a size
// driven by them may need a limit.
inline constexpr Standard EaseInBack{Engine::Ease::InBack};
inline constexpr Standard EaseOutBack{Engine::Ease::OutBack};
inline constexpr Standard EaseInOutBack{Engine::Ease::InOutBack};
inline constexpr Standard EaseInElastic{Engine::Ease::InElastic};
inline constexpr Standard EaseOutElastic{Engine::Ease::OutElastic};
inline constexpr Standard EaseInOutElastic{Engine::Ease::InOutElastic};

/// These two clamp `value`.
float Linear(float start, float end, float value);
float Spring(float start, float end, float value);
/// Between angles in degrees, along the shorter arc.
float Slerp(float start, float end, float value);

// Clamped by the call, so 1.5 gives 1.
inline float Linear(float value) { return Linear(0, 1, value); }
inline float Spring(float value) { return Spring(0, 1, value); }
inline float Slerp(float value) { return value; }

/// A swing that dies away; 0 at both ends.
float Punch(float amplitude, float value);

}  // namespace Korvalo::Utilities::EaseFunctionHelper
