#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/tweens/motions.h"
#include "engine/tweens/tween.h"

namespace Korvalo::Engine {

/// Makes and plays tweens, in game time. A tween reads its start value when it starts and ends
/// with its target. One that is made in another's callback counts from the exact moment for which
/// the callback stood, not from the frame's, so chains of tweens keep time at any frame rate.
/// Durations are doubles, so that a multiple of a period ends in the same frame as its rounds do.
class Tweener {
 public:
  Tweener(const Time& time, Random& random);
  ~Tweener();

  /// Any float or vector behind a getter and a setter: To<&Text::GetColor, &Text::SetColor>(...).
  template <auto Get, auto Set, class Target>
  Tween To(Target& target, std::decay_t<std::invoke_result_t<decltype(Get), Target&>> end,
           double duration) {
    using Value = decltype(end);
    return Blend(
        target, Widen(end), duration,
        [](const Object& object) {
          return Widen(std::invoke(Get, static_cast<const Target&>(object)));
        },
        [](Object& object, Vec4 value) {
          std::invoke(Set, static_cast<Target&>(object), Narrow<Value>(value));
        });
  }

  Tween Move(Transform& target, Vec3 position, double duration);
  Tween MoveZ(Transform& target, float z, double duration);
  Tween LocalMove(Transform& target, Vec3 position, double duration);
  Tween LocalMoveX(Transform& target, float x, double duration);
  /// Blends Euler angles.
  Tween LocalRotate(Transform& target, Vec3 degrees, double duration);
  Tween Scale(Transform& target, Vec3 scale, double duration);
  /// A Catmull-Rom curve from where the target is through world positions, at even speed.
  Tween Path(Transform& target, std::span<const Vec3> waypoints, double duration,
             PathOptions options = {});
  Tween PunchScale(Transform& target, Vec3 punch, double duration, PunchOptions options = {});
  /// Across the target's own line of sight.
  Tween ShakePosition(Transform& target, double duration, ShakeOptions options = {});

  /// `owner` is the target. With loops, the callback fires once for every round.
  Tween DelayedCall(Object& owner, double delay, std::function<void()> callback);
  /// `owner` is the target.
  Sequence NewSequence(Object& owner);

  /// Kills the tweens whose id or target is `object`, but not parts of other sequences.
  void Kill(const Object& object, KillMode mode = KillMode::Abandon) {
    // Each tween that names the object is tied to it, and most objects asked about have none.
    if (object.FirstTether()) KillTied(object, mode);
  }

  /// Makes room, so that starting this many allocates nothing. Never shrinks.
  void Reserve(int tweens, int sequences);
  std::size_t Capacity() const { return all.size(); }
  /// Parts of sequences included.
  std::size_t Count() const;

  void RunFrame() { RunPhase(false); }
  void RunLate() { RunPhase(true); }

 private:
  friend Tween;
  friend Sequence;

  using Tweens = std::vector<TweenState*>;

  static Vec4 Widen(float value) { return {value, 0, 0, 0}; }
  static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
  static Vec4 Widen(Vec3 value) { return {value, 0}; }
  static Vec4 Widen(Vec4 value) { return value; }
  template <class Value>
  static Value Narrow(Vec4 value) {
    if constexpr (std::is_same_v<Value, float>) {
      return value.x;
    } else {
      return Value(value);
    }
  }

  /// Sequences play after the plain tweens, so that their callbacks see this frame's poses.
  static int ListOf(bool isLate, bool isSequence) { return isLate * 2 + isSequence; }

  TweenState& Make(Object& target, double duration);
  Tween Blend(Object& target, Vec4 end, double duration, Vec4 (*read)(const Object&),
              void (*write)(Object&, Vec4));
  Tween Play(Transform& target, double duration, std::unique_ptr<Motion> motion);
  void Nest(TweenState& part, TweenState& sequence);
  void KillTied(const Object& object, KillMode mode);
  void Kill(TweenState& tween, KillMode mode);
  void Grow(std::size_t capacity);
  void Recycle(TweenState& tween);

  void RunPhase(bool isLate);
  void AdmitNewcomers();
  void RunList(Tweens& list, std::size_t first);
  void Advance(TweenState& tween, double origin, double now);
  void AdvanceRounds(TweenState& tween, double begin, double now);
  void Fire(const std::function<void()>& callback, double moment);

  const Time& time;
  Random& random;
  std::vector<std::unique_ptr<TweenState>> all;
  Tweens spare;
  Tweens newcomers;  // Still being set up by whoever made them.
  std::array<Tweens, 4> playing;
  std::optional<double> callbackMoment;
};

}  // namespace Korvalo::Engine
