#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/curve.h"
#include "engine/core/easing.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace Korvalo::Engine {

class Tweener;
struct TweenState;

enum class LoopType : std::uint8_t { Restart, Yoyo };

/// What a kill does with the part of a tween that has not played yet.
enum class KillMode { Abandon, Complete };

/// Refers to a tween, which plays without it. Once the tween has ended, every call does nothing.
/// The settings are for the frame in which the tween was made.
class Tween {
 public:
  static constexpr int forever = -1;

  Tween() = default;

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  /// The curve is stretched over the duration; its last value decides where the tween ends.
  Tween SetEase(const Curve& curve) const;
  /// Tweener::Kill finds the tween under its id as well as its target, and it ends with either.
  Tween SetId(const Object& id) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int rounds, LoopType type = LoopType::Restart) const;
  /// Plays after the frame's other tweens.
  Tween SetLate() const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsActive() const { return State() != nullptr; }
  void Kill(KillMode mode = KillMode::Abandon) const;

  /// For co_await. A killed tween ends the wait too.
  auto WaitForCompletion() const {
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
  }

 protected:
  friend Tweener;
  friend class Sequence;

  explicit Tween(TweenState& state);
  TweenState* State() const;

 private:
  TweenState* state = nullptr;
  std::uint32_t generation = 0;
};

/// Tweens and callbacks on one timeline; it does not loop. Set up each tween before handing it
/// over: from then on it can only be killed with the sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Starts when all that came before has ended.
  Sequence Append(Tween tween) const;
  /// Starts together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;

 private:
  friend Tweener;

  using Tween::Tween;
};

}  // namespace Korvalo::Engine
