#pragma once

#include <cstdint>

namespace Korvalo::Engine {

/// The run's clocks, in seconds. They move once a frame, so time spent paused is not counted.
class Time {
 public:
  static constexpr double fixedStep = 0.02;
  static constexpr double longestStep = 1.0 / 3;
  /// A deadline this close counts as reached: 0.4F is a hair more than 24 frames of 1/60 s.
  static constexpr double tolerance = 1e-6;

  /// Follows the time scale.
  double Game() const { return game; }
  double Delta() const { return delta; }
  double Real() const { return real; }
  double RealDelta() const { return realDelta; }
  /// 0 before the first frame.
  std::uint64_t Frame() const { return frame; }

  float Scale() const { return scale; }
  void SetScale(float value);
  /// Stops game time without touching the scale, for something that covers the game.
  void SetFrozen(bool value) { frozen = value; }

  void BeginFrame(double elapsedSeconds);
  /// Uses up one fixed step of game time, if one is due.
  bool TakeFixedStep();

 private:
  double game = 0;
  double delta = 0;
  double real = 0;
  double realDelta = 0;
  std::uint64_t frame = 0;
  std::uint64_t fixedStepsTaken = 0;
  float scale = 1;
  bool frozen = false;
};

}  // namespace Korvalo::Engine
