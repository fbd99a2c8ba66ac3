/*
 * Plays tweens from a pool of TweenState records that are reused, not freed. Make takes a record
 * from `spare` and puts it among the `newcomers`, where it gets its settings or is nested in a
 * sequence. RunPhase admits newcomers to four playing lists, and RunList advances each tween there
 * and recycles those that have ended. Advance turns game time into progress; AdvanceRounds sees to
 * starts, parts, rounds and callbacks. Ending a tween only flags and unties it, so its record
 * stays put until RunList passes it.
 */
#include "engine/tweens/tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tweens/tween_state.h"

namespace Korvalo::Engine {
namespace {

float WorldZ(const Transform& transform) { return transform.Position().z; }

float LocalX(const Transform& transform) { return transform.LocalPosition().x; }

// Reads y and z again at each write, so something else may move them while x glides.
void SetLocalX(Transform& transform, float x) {
  transform.SetLocalPosition({x, transform.LocalPosition().y, transform.LocalPosition().z});
}

/// The first tween tied to `object` that is not part of a sequence.
TweenState* FirstTweenOf(const Object& object) {
  for (Tether* tether = object.FirstTether(); tether; tether = tether->Next()) {
    // The cast holds only while nothing but a tween's Tie is tethered to an object.
    TweenState& tween = static_cast<TweenState::Tie*>(tether)->tween;
    if (!tween.sequence) return &tween;
  }
  return nullptr;
}

}  // namespace

// Parts end with their sequence, at any depth. No list is touched, so a callback may end tweens in
// the middle of RunList.
void TweenState::End() {
  flags.ended = true;
  targetTie.Untie();
  idTie.Untie();
  for (TweenState* part = firstPart; part; part = part->nextInSequence) part->End();
}

// Kept in the loop that hundreds of gliding sheets take in every frame, where a call costs as much
// as what it does.
[[gnu::always_inline]] inline void TweenState::Show(float progress) {
  float blend = progress;
  if (flags.usesCurve) {
    blend = curve.Evaluate(progress * curve.Duration());
  } else if (flags.ease != Ease::Linear && progress > 0 && progress < 1) {
    blend = Eased(flags.ease, progress);
  }
  if (write) {
    // At 1 the end value itself is written, free of the blend's rounding.
    write(*target, blend == 1 ? to : from + (to - from) * blend);
  } else if (motion) {
    motion->Show(blend);
  }
}

Tweener::Tweener(const Time& time, Random& random) : time(time), random(random) {}

// Defined where TweenState is complete, which the unique_ptrs in `all` need to delete their
// records.
Tweener::~Tweener() = default;

Tween Tweener::Move(Transform& target, Vec3 position, double duration) {
  return To<&Transform::Position, &Transform::SetPosition>(target, position, duration);
}

Tween Tweener::MoveZ(Transform& target, float z, double duration) {
  return To<WorldZ, &Transform::SetCoordinate<Axis::Z>>(target, z, duration);
}

Tween Tweener::LocalMove(Transform& target, Vec3 position, double duration) {
  return To<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, position, duration);
}

Tween Tweener::LocalMoveX(Transform& target, float x, double duration) {
  return To<LocalX, SetLocalX>(target, x, duration);
}

Tween Tweener::LocalRotate(Transform& target, Vec3 degrees, double duration) {
  return To<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(target, degrees,
                                                                           duration);
}

Tween Tweener::Scale(Transform& target, Vec3 scale, double duration) {
  return To<&Transform::LocalScale, &Transform::SetLocalScale>(target, scale, duration);
}

Tween Tweener::Path(Transform& target, std::span<const Vec3> waypoints, double duration,
                    PathOptions options) {
  return Play(target, duration, MakePath(target, waypoints, options));
}

Tween Tweener::PunchScale(Transform& target, Vec3 punch, double duration, PunchOptions options) {
  // SwingMotion eases each swing by itself. The default out-quad on top would rush the first
  // swings and drag out the last.
  return Play(target, duration, MakePunch(target, punch, static_cast<float>(duration), options))
      .SetEase(Ease::Linear);
}

Tween Tweener::ShakePosition(Transform& target, double duration, ShakeOptions options) {
  return Play(target, duration, MakeShake(target, static_cast<float>(duration), options, random))
      .SetEase(Ease::Linear);
}

Tween Tweener::DelayedCall(Object& owner, double delay, std::function<void()> callback) {
  TweenState& tween = Make(owner, delay);
  // Hung on the round, so OnComplete stays free for the caller and SetLoops repeats the call every
  // `delay` seconds.
  tween.onRound = std::move(callback);
  return Tween(tween);
}

Sequence Tweener::NewSequence(Object& owner) {
  TweenState& tween = Make(owner, 0);
  tween.flags.isSequence = true;
  return Sequence(tween);
}

void Tweener::KillTied(const Object& object, KillMode mode) {
  if (mode == KillMode::Abandon) {
    while (TweenState* tween = FirstTweenOf(object)) tween->End();
    return;
  }
  // Listed first, because a completion callback may start new tweens on the same object.
  Tweens doomed;
  while (TweenState* tween = FirstTweenOf(object)) {
    // Takes the tween off the object's tethers. Otherwise this loop would not end, and a tween
    // tied as both target and id would be listed twice.
    tween->targetTie.Untie();
    tween->idTie.Untie();
    doomed.push_back(tween);
  }
  // Asked again for each tween, because a callback may destroy the object, and the untied tweens
  // no longer end with it.
  for (TweenState* tween : doomed) Kill(*tween, object.IsDestroyed() ? KillMode::Abandon : mode);
}

void Tweener::Reserve(int tweens, int sequences) { Grow(tweens + sequences); }

std::size_t Tweener::Count() const {
  // Counts newcomers and the parts of sequences too, since each has a record of its own.
  return std::ranges::count_if(all, [](const auto& tween) { return !tween->flags.ended; });
}

TweenState& Tweener::Make(Object& target, double duration) {
  if (spare.empty()) Grow(all.size() * 2 + 16);
  TweenState& tween = *newcomers.emplace_back(spare.back());
  spare.pop_back();

  // For a destroyed target the tween is born ended: its handle is inactive, and the record is
  // recycled when its list is run.
  tween.flags = {.ended = target.IsDestroyed()};
  // A tween started by a callback begins when the callback was due, not when the frame came. If
  // one ends at 1.00 and the frame is at 1.02, its successor is already 0.02 seconds in, so chains
  // do not drift.
  tween.startTime = callbackMoment.value_or(time.Game());
  tween.delay = 0;
  tween.duration = std::max(0.0, duration);
  tween.rounds = 1;
  tween.roundsPlayed = 0;
  tween.lastAppendedAt = 0;
  tween.target = &target;
  if (!tween.flags.ended) tween.targetTie.TieTo(target);
  return tween;
}

Tween Tweener::Blend(Object& target, Vec4 end, double duration, Vec4 (*read)(const Object&),
                     void (*write)(Object&, Vec4)) {
  TweenState& tween = Make(target, duration);
  tween.to = end;
  tween.read = read;
  tween.write = write;
  return Tween(tween);
}

Tween Tweener::Play(Transform& target, double duration, std::unique_ptr<Motion> motion) {
  TweenState& tween = Make(target, duration);
  tween.motion = std::move(motion);
  return Tween(tween);
}

void Tweener::Nest(TweenState& part, TweenState& sequence) {
  const auto found = std::find(newcomers.rbegin(), newcomers.rend(), &part);
  // Only a tween that no phase has admitted yet can be nested; left in a list, it would be played
  // twice. An endless one would have no length to add to the timeline.
  assert(found != newcomers.rend() && part.rounds != Tween::forever);
  newcomers.erase(std::next(found).base());

  part.sequence = &sequence;
  part.startTime = sequence.lastAppendedAt;
  (sequence.lastPart ? sequence.lastPart->nextInSequence : sequence.firstPart) = &part;
  sequence.lastPart = &part;
  sequence.duration = std::max(sequence.duration, part.startTime + part.Length());
}

void Tweener::Kill(TweenState& tween, KillMode mode) {
  // A part cannot be killed by itself; it goes with its sequence.
  if (tween.sequence || tween.flags.ended) return;
  if (mode == KillMode::Complete && tween.rounds != Tween::forever) {
    // Plays all that is left in one step, with the callbacks. An endless tween has no such moment
    // and is just abandoned.
    Advance(tween, 0, tween.startTime + tween.Length());
  }
  tween.End();
}

void Tweener::Grow(std::size_t capacity) {
  // Each list has room for the whole pool, so handing records around allocates nothing until the
  // pool grows. It starts at 16, then goes to 48 and 112.
  for (Tweens* list : {&spare, &newcomers}) list->reserve(capacity);
  for (Tweens& list : playing) list.reserve(capacity);
  while (all.size() < capacity) {
    spare.push_back(all.emplace_back(std::make_unique<TweenState>(*this)).get());
    spare.back()->flags.ended = true;
  }
}

void Tweener::Recycle(TweenState& tween) {
  for (TweenState* part = tween.firstPart; part;) {
    // The next part is fetched first, because recycling a part clears its link.
    Recycle(*std::exchange(part, part->nextInSequence));
  }
  ++tween.generation;
  tween.read = nullptr;
  tween.write = nullptr;
  tween.motion.reset();
  tween.onRound = nullptr;
  tween.onComplete = nullptr;
  tween.sequence = tween.nextInSequence = tween.firstPart = tween.lastPart = nullptr;
  spare.push_back(&tween);
}

void Tweener::RunPhase(bool isLate) {
  AdmitNewcomers();
  RunList(playing[ListOf(isLate, false)], 0);
  RunList(playing[ListOf(isLate, true)], 0);
  if (newcomers.empty()) return;

  // What the callbacks started is already under way, and shows it in this frame.
  std::array<std::size_t, 4> firstNew{};
  // Taken before the newcomers are admitted, so the second pass runs only them and advances no
  // older tween twice. What its callbacks start waits for the next phase, so tweens that keep
  // starting one another cannot hold up the frame.
  std::ranges::transform(playing, firstNew.begin(), &Tweens::size);
  AdmitNewcomers();
  for (std::size_t i = 0; i < playing.size(); ++i) RunList(playing[i], firstNew[i]);
}

void Tweener::AdmitNewcomers() {
  for (TweenState* tween : newcomers) {
    playing[ListOf(tween->flags.isLate, tween->flags.isSequence)].push_back(tween);
  }
  newcomers.clear();
}

void Tweener::RunList(Tweens& list, std::size_t first) {
  const double now = time.Game();
  std::size_t kept = first;
  // By index, because a callback that starts tweens may make the list reserve more room.
  for (std::size_t i = first, count = list.size(); i < count; ++i) {
    TweenState& tween = *list[i];
    try {
      if (!tween.flags.ended) Advance(tween, 0, now);
    } catch (...) {
      Log::CurrentException();
      // A tween that throws is dropped, and the rest of the list still plays.
      tween.End();
    }
    if (tween.flags.ended) {
      Recycle(tween);
    } else {
      // Closes the gaps in the same pass and keeps the order: of A, B and C with B ended, C moves
      // to the second place and the list shrinks to two.
      list[kept++] = &tween;
    }
  }
  list.resize(kept);
}

inline void Tweener::Advance(TweenState& tween, double origin, double now) {
  // `origin` is 0 for a tween of its own and the sequence's begin for a part. In a sequence that
  // began at 10, a part at 2 with a delay of 0.5 begins at 12.5.
  const double begin = origin + tween.startTime + tween.delay;
  const double elapsed = now - begin;
  // Hundreds of sheets take this way in every frame, gliding or flying. What is shown here is what
  // the first round shows, for a motion too once its time has come.
  if ((tween.write || (tween.motion && elapsed >= 0)) && tween.flags.started &&
      elapsed + Time::tolerance < tween.duration) {
    tween.Show(static_cast<float>(elapsed / tween.duration));
  } else if (elapsed + Time::tolerance >= 0) {
    AdvanceRounds(tween, begin, now);
  }
}

void Tweener::AdvanceRounds(TweenState& tween, double begin, double now) {
  if (!std::exchange(tween.flags.started, true)) {
    // Read only now, after the delay, so the blend sets out from where the target is by then.
    if (tween.read) tween.from = tween.read(*tween.target);
    if (tween.motion) tween.motion->Begin();
  }
  // Parts run before the sequence's own callbacks, and one of theirs may end the whole sequence.
  for (TweenState* part = tween.firstPart; part; part = part->nextInSequence) {
    if (!part->flags.ended) Advance(*part, begin, now);
  }
  if (tween.flags.ended) return;

  const double elapsed = now - begin;
  // Within the first round, where every tween starts and most spend all their time, no round is
  // due.
  if (elapsed + Time::tolerance < tween.duration) {
    tween.Show(static_cast<float>(std::max(0.0, elapsed / tween.duration)));
    return;
  }
  // Without a duration, all rounds of a finite tween are due at once, and an endless one plays one
  // round each time.
  std::int64_t due = tween.duration > 0
                         ? static_cast<std::int64_t>((elapsed + Time::tolerance) / tween.duration)
                         : std::max<std::int64_t>(tween.rounds, tween.roundsPlayed + 1);
  const bool finishes = tween.rounds != Tween::forever && due >= tween.rounds;
  if (finishes) due = tween.rounds;

  // The last frame shows the end of the last round, not the start of one more. A yoyo of 2 rounds
  // finishes in round 1, which runs backwards, so it shows 0 and is back at its start.
  const std::int64_t round = finishes ? due - 1 : due;
  // The tolerance may count a round as due slightly early, which would make the progress negative.
  const double progress = finishes || tween.duration == 0
                              ? 1
                              : std::max(0.0, elapsed / tween.duration - static_cast<double>(due));
  const bool backwards = tween.flags.loopType == LoopType::Yoyo && round % 2 == 1;
  tween.Show(static_cast<float>(backwards ? 1 - progress : progress));

  // A slow frame makes up for each round it missed. With a begin of 10, rounds of 0.5 and a frame
  // at 11.2, two are due, at 10.5 and 11. The count goes up before the call, so a callback that
  // completes this tween does not get the same round again.
  while (tween.roundsPlayed < due && !tween.flags.ended) {
    Fire(tween.onRound, begin + static_cast<double>(++tween.roundsPlayed) * tween.duration);
  }
  if (finishes && !tween.flags.ended) {
    // Ended first, so the callback finds the tween inactive and a kill from there does nothing.
    tween.End();
    Fire(tween.onComplete, begin + tween.duration * tween.rounds);
  }
}

void Tweener::Fire(const std::function<void()>& callback, double moment) {
  if (!callback) return;
  // A tween completed early has moments still to come; they are cut to now, or what the callback
  // starts would begin late. The outer moment is put back because a callback may complete another
  // tween and so fire within this one.
  const auto outer = std::exchange(callbackMoment, std::min(moment, time.Game()));
  LogExceptions(callback);
  callbackMoment = outer;
}

}  // namespace Korvalo::Engine
