#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Korvalo::Engine {

class Transform;

/// What a tween does when it is more than a blend between two values.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Reads the pose from which the motion sets out.
  virtual void Begin() = 0;
  virtual void Show(float progress) = 0;
};

struct PathOptions {
  /// Samples per segment by which the speed is made even.
  int resolution = 10;
  /// The share of the path by which the object looks ahead; 0 leaves its rotation alone.
  float lookAhead = 0;
};

struct PunchOptions {
  int vibrato = 10;      // Swings per second.
  float elasticity = 1;  // How far it swings back past the start, from 0 to 1.
};

struct ShakeOptions {
  float strength = 1;     // World units.
  int vibrato = 10;       // Shakes per second.
  float randomness = 90;  // Degrees by which a shake may stray from reversing the one before.
  bool fadeOut = true;
};

std::unique_ptr<Motion> MakePath(Transform& target, std::span<const Vec3> waypoints,
                                 PathOptions options);
std::unique_ptr<Motion> MakePunch(Transform& target, Vec3 punch, float duration,
                                  PunchOptions options);
std::unique_ptr<Motion> MakeShake(Transform& target, float duration, ShakeOptions options,
                                  Random& random);

}  // namespace Korvalo::Engine
