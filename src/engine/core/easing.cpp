/*
 * Computes an eased value from ten in curves. Eased splits the enum value into a family and a
 * form, and gets the out and in-out forms by turning the in curve around, so a new curve needs
 * only its in form, a row in the table and three enum values in the same place.
 */
#include "engine/core/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Korvalo::Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158F;

float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float BackBy(float amount, float t) { return t * t * ((amount + 1) * t - amount); }
float Back(float t) { return BackBy(overshoot, t); }
float WideBack(float t) { return BackBy(overshoot * 1.525F, t); }

float Elastic(float t) {
  constexpr float period = 0.3F;
  // The formula misses 0 at the start, by about 0.0005, so the ends are pinned.
  if (t == 0 || t == 1) return t;
  return -Expo(t) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

float Bounce(float t) {
  // Runs backwards, from 2.75 at the start to 0 at the end. The branches are parabolas that peak
  // at 1, 1/4, 1/16 and 1/64 and meet at 0.
  const float fall = (1 - t) * 2.75F;
  if (fall < 1) return 1 - Quad(fall);
  if (fall < 2) return 0.25F - Quad(fall - 1.5F);
  if (fall < 2.5F) return 0.0625F - Quad(fall - 2.25F);
  return 0.015625F - Quad(fall - 2.625F);
}

/// The out and in-out forms of a curve are its in form, mirrored.
struct Family {
  float (*in)(float);
  float (*half)(float) = in;  // What each half of the in-out form is made of.
};

// In the order of Ease.
constexpr std::array<Family, 10> families{{{Sine},
                                           {Quad},
                                           {Cubic},
                                           {Quart},
                                           {Quint},
                                           {Expo},
                                           {Circ},
                                           {Elastic},
                                           {Back, WideBack},
                                           {Bounce}}};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  // OutCubic is 8, so its index is 7: family 2, form 1.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family& family = families[index / 3];
  switch (index % 3) {
    case 0: return family.in(t);
    case 1: return 1 - family.in(1 - t);
    // InOutQuad at 0.75 is 1 - Quad(0.5) / 2, or 0.875.
    default: return t < 0.5F ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
  }
}

}  // namespace Korvalo::Engine
