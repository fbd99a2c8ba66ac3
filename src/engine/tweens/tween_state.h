#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tweens/motions.h"
#include "engine/tweens/tween.h"

namespace Korvalo::Engine {

/// The record behind a Tween. Internal to the engine. What a frame reads comes first.
struct TweenState {
  class Tie final : public Tether {
   public:
    explicit Tie(TweenState& tween) : tween(tween) {}

    TweenState& tween;

   private:
    void OnAnchorDestroyed() override { tween.Outermost().End(); }
  };

  explicit TweenState(Tweener& tweener) : tweener(tweener) {}

  TweenState& Outermost() { return sequence ? sequence->Outermost() : *this; }
  /// With its delay and all its rounds.
  double Length() const { return delay + duration * rounds; }
  /// Nothing of it runs afterwards. Its memory is reused only once the tweener has passed it.
  void End();
  /// Sets the target to where it is at `progress`, from 0 to 1, of one round.
  void Show(float progress);

  struct Flags {
    bool ended = false;
    bool started = false;
    bool isLate = false;
    bool isSequence = false;
    bool usesCurve = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
  } flags;

  double startTime = 0;  // Game time; within a sequence, seconds from the sequence's start.
  double delay = 0;
  double duration = 0;  // Of one round.
  int rounds = 1;
  std::uint32_t generation = 0;
  Object* target = nullptr;
  void (*write)(Object&, Vec4) = nullptr;
  Vec4 from{0};
  Vec4 to{0};

  Vec4 (*read)(const Object&) = nullptr;
  std::unique_ptr<Motion> motion;  // In place of read and write.
  std::int64_t roundsPlayed = 0;
  Curve curve;
  std::function<void()> onRound;
  std::function<void()> onComplete;
  Tie targetTie{*this};
  Tie idTie{*this};
  Tweener& tweener;

  TweenState* sequence = nullptr;
  TweenState* nextInSequence = nullptr;
  TweenState* firstPart = nullptr;
  TweenState* lastPart = nullptr;
  double lastAppendedAt = 0;
};

}  // namespace Korvalo::Engine
