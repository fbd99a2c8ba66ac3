/*
 * Each call looks up its TweenState afresh and does nothing once that tween is over. The setters
 * write into the record and return the handle, so that calls chain. The sequence calls keep the
 * timeline's length and the start of its latest step in the record, and leave the nesting to the
 * Tweener.
 */
#include "engine/tweens/tween.h"

#include "engine/tweens/tween_state.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Engine {

Tween::Tween(TweenState& state) : state(&state), generation(state.generation) {}

// Records are reused, and Recycle raises the generation, so an old handle does not reach the tween
// that now has its record.
TweenState* Tween::State() const {
  return state && state->generation == generation && !state->flags.ended ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenState* tween = State()) tween->flags.ease = ease;
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (TweenState* tween = State()) {
    tween->curve = curve;
    // A curve without keys leaves the ease in charge.
    tween->flags.usesCurve = !curve.Keys().empty();
  }
  return *this;
}

Tween Tween::SetId(const Object& id) const {
  TweenState* tween = State();
  if (tween && id.IsDestroyed()) {
    tween->End();
  } else if (tween) {
    tween->idTie.TieTo(id);
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenState* tween = State()) tween->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int rounds, LoopType type) const {
  if (TweenState* tween = State()) {
    assert(!tween->flags.isSequence);
    tween->rounds = rounds < 0 ? forever : std::max(rounds, 1);
    tween->flags.loopType = type;
  }
  return *this;
}

Tween Tween::SetLate() const {
  if (TweenState* tween = State()) tween->flags.isLate = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenState* tween = State()) tween->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(KillMode mode) const {
  if (TweenState* tween = State()) tween->tweener.Kill(*tween, mode);
}

Sequence Sequence::Append(Tween tween) const {
  if (TweenState* sequence = State()) sequence->lastAppendedAt = sequence->duration;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  TweenState* sequence = State();
  TweenState* part = tween.State();
  if (sequence && part) {
    sequence->tweener.Nest(*part, *sequence);
  } else {
    // When the sequence has ended, the tween would otherwise play by itself.
    tween.Kill();
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenState* sequence = State()) {
    // With 2 seconds on the timeline, an interval of 0.5 lets a Join after it start at 2 and an
    // Append at 2.5.
    sequence->lastAppendedAt = sequence->duration;
    sequence->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  TweenState* sequence = State();
  if (!sequence) return *this;
  return Append(sequence->tweener.DelayedCall(*sequence->target, 0, std::move(callback)));
}

}  // namespace Korvalo::Engine
