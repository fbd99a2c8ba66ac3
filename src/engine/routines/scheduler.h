#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/routines/routine.h"

namespace Korvalo::Engine {

class RunningRoutine;

/// Refers to a started routine without keeping it running. Safe to use after the routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine);

  bool IsRunning() const { return static_cast<bool>(routine); }
  /// Destroys the routine's locals at once, or at its next co_await if it is the caller.
  void Stop() const;

 private:
  friend class Scheduler;

  Handle<RunningRoutine> routine;
};

/// Resumes routines in the order in which they were started. An exception that leaves one is
/// logged and ends only that routine.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();

  /// Runs the first step inside the call. A routine with an owner never resumes once the owner
  /// has been destroyed.
  RoutineHandle Start(Routine routine, const Object* owner = nullptr);
  /// The two halves of Start, for a caller that needs the handle before the first step.
  RoutineHandle Add(Routine routine, const Object* owner);
  void RunFirstStep(const RoutineHandle& added);

  void StopAll();
  std::size_t Count() const;

  void RunFrame();
  void RunEndOfFrame();

 private:
  void ResumeWhere(bool (Scheduler::*isDue)(const RunningRoutine&) const);
  bool IsDue(const RunningRoutine& routine) const;
  bool AwaitsEndOfFrame(const RunningRoutine& routine) const;
  void Resume(RunningRoutine& routine);

  const Time& time;
  std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Korvalo::Engine
