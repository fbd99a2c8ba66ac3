/*
 * Turns changes of a component's flags into hook calls. SetEnabled and DestroyNow set their flag
 * first and then call Refresh, which compares the flags with `awake` and `live` and runs the hooks
 * for what differs. Hooks may call back into these methods, so the state is updated before a hook
 * runs.
 */
#include "engine/scene/component.h"

#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

Transform& Component::GetTransform() const { return Owner().GetTransform(); }

Application& Component::App() const { return Application::Current(); }

const Time& Component::GetTime() const { return App().GetTime(); }

Tweener& Component::Tweens() const { return App().Tweens(); }

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) Refresh();
}

void Component::DestroyNow() {
  // Set before the hooks, so that a nested call returns here and Refresh sees the component as
  // inactive, which puts OnDisable before OnDestroy.
  if (std::exchange(doomed, true)) return;
  Refresh();
  if (awake) LogExceptions([this] { OnDestroy(); });
  MarkDestroyed();
  Owner().Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsOnActiveObject()) {
    Log::Error("A routine cannot start on the inactive object '{}'.", Owner().Name());
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
  // Listed before its first step, which may already disable the component.
  RoutineHandle handle = routines.emplace_back(App().Routines().Add(std::move(routine), this));
  // `handle` is a copy, so it stays usable if this step empties the list.
  App().Routines().RunFirstStep(handle);
  return handle;
}

void Component::StopAllRoutines() {
  // One at a time, because a stopped routine's guards may change the list.
  while (!routines.empty()) {
    const RoutineHandle routine = std::move(routines.back());
    routines.pop_back();
    routine.Stop();
  }
}

void Component::KeepWhileEnabled(Subscription subscription) {
  assert(live && "Subscribe in OnEnable or later.");
  subscriptions.push_back(std::move(subscription));
}

bool Component::IsOnActiveObject() const {
  return !doomed && owner && owner->IsActiveInHierarchy();
}

void Component::Refresh() {
  // On an inactive object `awake` is left alone, so OnWake waits for the first activation.
  if (IsOnActiveObject() && !std::exchange(awake, true)) LogExceptions([this] { OnWake(); });

  // Read after OnWake, which may have disabled or destroyed the component.
  const bool shouldRun = enabled && IsOnActiveObject();
  const bool changes = std::exchange(live, shouldRun) != shouldRun;
  if (changes && shouldRun) {
    owner->GetLifeCycle().Enlist(*this);
    LogExceptions([this] { OnEnable(); });
  } else if (changes) {
    subscriptions.clear();
    LogExceptions([this] { OnDisable(); });
  }
  // A disabled component on an active object may have routines, say one started in OnWake: `live`
  // stays false, nothing changes, and they go on. Deactivating the object then stops them,
  // although `live` has not changed.
  if (!live && (changes || !IsOnActiveObject())) StopAllRoutines();
}

}  // namespace Korvalo::Engine
