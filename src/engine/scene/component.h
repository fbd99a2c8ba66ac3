#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/transform.h"

namespace Korvalo::Engine {

class Application;
class SceneObject;
class Tweener;

/// A piece of behaviour on a scene object. It is made by SceneObject::Add and does its work in the
/// hooks below; its constructor only sets defaults. Its public data members are the authored ones.
class Component : public Object, public std::enable_shared_from_this<Component> {
 public:
  SceneObject& Owner() const {
    if (!owner) throw MissingReference();
    return *owner;
  }
  Transform& GetTransform() const;

  bool IsEnabled() const { return enabled; }
  /// True from OnEnable to OnDisable: enabled, and on an active object.
  bool IsActiveAndEnabled() const { return live; }
  /// False once its destruction has begun.
  bool IsOnActiveObject() const;
  /// Takes effect inside the call.
  void SetEnabled(bool value);
  /// Removes the component from its object inside the call.
  void DestroyNow();

  /// The routine ends when the component is disabled, deactivated or destroyed. On an inactive
  /// object nothing starts and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Adds a method of this component to `list` until the component is next disabled.
  template <auto Method, class Self, class... Args>
  static void ListenWhileEnabled(Self& self, CallbackList<Args...>& list) {
    self.KeepWhileEnabled(list.template Subscribe<Method>(self));
  }
  void KeepWhileEnabled(Subscription subscription);

  /// Lower values wake first and come first in every frame.
  virtual int ExecutionOrder() const { return 0; }

 protected:
  Application& App() const;
  const Time& GetTime() const;
  Tweener& Tweens() const;

  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, in the first frame that begins with the component enabled.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  /// Only if the component has woken.
  virtual void OnDestroy() {}
  virtual void OnParentChanged() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend SceneObject;
  friend class LifeCycle;

  /// A hook that the engine calls again and again, but only on components that override it.
  struct Repeating {
    bool overridden = true;  // Until the base version has run.
    bool listed = false;
  };

  virtual void OnFixedStep() { fixedStepHook.overridden = false; }
  virtual void OnFrame() { frameHook.overridden = false; }

  /// Runs the hooks that bring the component into line with its own and its object's flags.
  void Refresh();

  SceneObject* owner = nullptr;
  std::vector<RoutineHandle> routines;
  std::vector<Subscription> subscriptions;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool doomed = false;
  Repeating fixedStepHook;
  Repeating frameHook;
};

}  // namespace Korvalo::Engine
