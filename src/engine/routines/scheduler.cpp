/*
 * Runs coroutines step by step, once a frame and again at its end. Start runs the first step at
 * once; after each step Resume records when the routine was suspended and when it is due, and
 * RunFrame or RunEndOfFrame later picks out those whose wait is over. Stopping only marks a
 * routine and frees its coroutine frame as soon as none of its code is running; its entry stays in
 * the list until RunEndOfFrame erases it, so indices stay valid while routines start and stop each
 * other.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace Korvalo::Engine {

class RunningRoutine final : public Object, public Recycled {
 public:
  void Stop() {
    strand.stopped = true;
    MarkDestroyed();
    // Destroying a coroutine that is running is undefined, so a routine that stops itself keeps
    // its frame until Execute ends.
    if (!isExecuting) body = {};
  }

  /// Runs code that lives in the routine's frame and may stop the routine.
  template <class Step>
  void Execute(Step step) {
    isExecuting = true;
    // Runs even if the step throws, and carries out a Stop that came during the step.
    const ScopeExit finish([this] {
      isExecuting = false;
      if (strand.stopped) Stop();
    });
    step();
  }

  // Tells a routine that never had an owner from one whose owner is gone; only the latter is
  // orphaned.
  bool IsOrphaned() const { return owner && !*owner; }

  Routine body;
  Strand strand;
  std::optional<Handle<const Object>> owner;
  std::uint64_t suspendedInFrame = 0;
  double dueAt = 0;

 private:
  bool isExecuting = false;
};

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine(routine) {}

void RoutineHandle::Stop() const {
  if (routine) routine->Stop();
}

Scheduler::Scheduler(const Time& time) : time(time) {}

Scheduler::~Scheduler() { StopAll(); }

RoutineHandle Scheduler::Start(Routine routine, const Object* owner) {
  RoutineHandle handle = Add(std::move(routine), owner);
  RunFirstStep(handle);
  return handle;
}

RoutineHandle Scheduler::Add(Routine routine, const Object* owner) {
  // Held by pointer, because the promise keeps the address of `strand`, which must not change when
  // the list grows.
  RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>());
  if (owner) running.owner = owner;
  routine.frame.promise().strand = &running.strand;
  running.strand.innermost = routine.frame;
  running.body = std::move(routine);
  return RoutineHandle(running);
}

void Scheduler::RunFirstStep(const RoutineHandle& added) { Resume(*added.routine); }

void Scheduler::StopAll() {
  // By index, because the guards of a stopped routine may start others.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Stop();
}

std::size_t Scheduler::Count() const {
  return std::ranges::count_if(routines, [](const auto& each) { return !each->strand.stopped; });
}

void Scheduler::RunFrame() { ResumeWhere(&Scheduler::IsDue); }

void Scheduler::RunEndOfFrame() {
  ResumeWhere(&Scheduler::AwaitsEndOfFrame);
  std::erase_if(routines, [](const auto& routine) { return routine->strand.stopped; });
}

void Scheduler::ResumeWhere(bool (Scheduler::*isDue)(const RunningRoutine&) const) {
  // Routines added during this pass have already run their first step and are left for a later
  // one.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.IsOrphaned()) routine.Stop();
    if (routine.strand.stopped) continue;

    bool due = false;
    try {
      // A condition lives in the routine's frame and may stop the routine, so it too is tested
      // inside Execute. One that throws ends its routine.
      routine.Execute([&] { due = (this->*isDue)(routine); });
    } catch (...) {
      Log::CurrentException();
      routine.Stop();
    }
    if (due && !routine.strand.stopped) Resume(routine);
  }
}

bool Scheduler::IsDue(const RunningRoutine& routine) const {
  // NextFrame is a wait of 0 seconds, due at once by the clock; this check is what holds it back
  // until the next frame.
  if (routine.suspendedInFrame == time.Frame()) return false;
  const Wait& wait = routine.strand.wait;
  switch (wait.kind) {
    case Wait::Kind::GameTime: return time.Game() + Time::tolerance >= routine.dueAt;
    case Wait::Kind::RealTime: return time.Real() + Time::tolerance >= routine.dueAt;
    case Wait::Kind::Condition: return wait.isMet(wait.condition);
    case Wait::Kind::EndOfFrame: break;
  }
  return false;
}

bool Scheduler::AwaitsEndOfFrame(const RunningRoutine& routine) const {
  return routine.strand.wait.kind == Wait::Kind::EndOfFrame;
}

void Scheduler::Resume(RunningRoutine& routine) {
  routine.Execute([&] {
    // Resumes the deepest routine awaited, not the body; when that one ends, control passes to its
    // caller within the same call.
    routine.strand.innermost.resume();
    if (!routine.body.frame.done()) return;
    routine.strand.stopped = true;
    // Rethrows what escaped the body, so that it is logged here instead of reaching the frame
    // loop.
    LogExceptions([&] { routine.body.await_resume(); });
  });
  const Wait& wait = routine.strand.wait;
  routine.suspendedInFrame = time.Frame();
  // A wait of 2 seconds that begins at game time 10 is due at 12. For conditions and the end of
  // the frame the value goes unused.
  routine.dueAt = wait.seconds + (wait.kind == Wait::Kind::RealTime ? time.Real() : time.Game());
}

}  // namespace Korvalo::Engine
