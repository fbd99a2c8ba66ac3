#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

/// Calls the components' hooks in their order and keeps the memory of what has been destroyed
/// until no callback can be running on it. Internal to the engine.
class LifeCycle {
 public:
  ~LifeCycle();

  /// Fixes which components have their first frame in this one.
  void BeginFrame();
  void RunFirstFrames();
  void RunFixedStep();
  void RunFrame();
  void EndFrame();

  static void NotifyPause(std::vector<Component*> components, bool paused);
  static void NotifyQuit(std::vector<Component*> components);

  /// Those whose memory has not been freed yet included.
  int ObjectCount() const { return objectCount; }

 private:
  friend Component;
  friend SceneObject;
  friend class SceneManager;

  using Components = std::vector<Handle<Component>>;

  /// The components on which one repeating hook is called.
  struct HookList {
    void Enlist(Component& component);
    void Run();

    Component::Repeating Component::*state;
    void (Component::*hook)();
    Components listed;
    Components arrivals;
  };

  static Components InWakeOrder(std::vector<Component*> components);

  void Enlist(Component& component);
  std::size_t BeginRefresh() const { return refreshing.size(); }
  void AddToRefresh(Component& component) { refreshing.emplace_back(component); }
  void EndRefresh(std::size_t first);
  void DestroyAtEndOfFrame(SceneObject& object) { condemned.emplace_back(object); }
  void Bury(std::unique_ptr<Object> object) { buriedObjects.push_back(std::move(object)); }
  void Bury(std::shared_ptr<Component> component) {
    buriedComponents.push_back(std::move(component));
  }

  int objectCount = 0;
  Components unstarted;
  Components starting;
  HookList fixedSteps{&Component::fixedStepHook, &Component::OnFixedStep};
  HookList frames{&Component::frameHook, &Component::OnFrame};
  Components refreshing;  // A stack, because a hook may activate further objects.
  std::vector<Handle<SceneObject>> condemned;
  std::vector<std::unique_ptr<Object>> buriedObjects;
  std::vector<std::shared_ptr<Component>> buriedComponents;
};

}  // namespace Korvalo::Engine
