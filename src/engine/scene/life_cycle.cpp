/*
 * Runs the hooks of live components frame by frame and frees what was destroyed. An enabled
 * component that has not started waits in `unstarted`, moves to `starting` in BeginFrame, and
 * enters the two hook lists in RunFirstFrames. The lists hold handles, so a walk can skip what a
 * hook has just destroyed, while the memory stays buried until EndFrame.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Korvalo::Engine {
namespace {

bool IsGone(const Handle<Component>& component) { return !component; }

int OrderOf(const Handle<Component>& component) {
  return component ? component->ExecutionOrder() : 0;
}

void SortByExecutionOrder(std::span<Handle<Component>> components) {
  // Nearly always sorted already, and a stable sort allocates.
  if (!std::ranges::is_sorted(components, {}, OrderOf)) {
    std::ranges::stable_sort(components, {}, OrderOf);
  }
}

}  // namespace

LifeCycle::~LifeCycle() { EndFrame(); }

// `starting` was emptied by RunFirstFrames, so components enabled from here on gather in
// `unstarted` for the next frame.
void LifeCycle::BeginFrame() { starting.swap(unstarted); }

void LifeCycle::RunFirstFrames() {
  SortByExecutionOrder(starting);
  for (const Handle<Component>& component : starting) {
    // One disabled before its first frame keeps `started` false and is listed again when enabled.
    // Disabling and enabling in between can list it twice; `started` stops the second entry.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    Enlist(*component);
    LogExceptions([&] { component->OnFirstFrame(); });
  }
  starting.clear();
}

void LifeCycle::RunFixedStep() { fixedSteps.Run(); }

void LifeCycle::RunFrame() { frames.Run(); }

void LifeCycle::EndFrame() {
  // By index, because an object that is being destroyed may condemn others.
  for (std::size_t i = 0; i < condemned.size(); ++i) {
    if (SceneObject* object = condemned[i].Get()) object->DestroyNow();
  }
  condemned.clear();
  // A component may be shared beyond this list, so its pointer is cleared before the objects are
  // freed.
  for (const auto& component : buriedComponents) component->owner = nullptr;
  buriedComponents.clear();
  buriedObjects.clear();
}

void LifeCycle::NotifyPause(std::vector<Component*> components, bool paused) {
  for (const Handle<Component>& component : InWakeOrder(std::move(components))) {
    if (component) LogExceptions([&] { component->OnApplicationPause(paused); });
  }
}

void LifeCycle::NotifyQuit(std::vector<Component*> components) {
  for (const Handle<Component>& component : InWakeOrder(std::move(components))) {
    if (component) LogExceptions([&] { component->OnApplicationQuit(); });
  }
}

LifeCycle::Components LifeCycle::InWakeOrder(std::vector<Component*> components) {
  Components handles(components.begin(), components.end());
  SortByExecutionOrder(handles);
  return handles;
}

void LifeCycle::Enlist(Component& component) {
  if (component.started) {
    fixedSteps.Enlist(component);
    frames.Enlist(component);
  } else {
    unstarted.emplace_back(component);
  }
}

void LifeCycle::EndRefresh(std::size_t first) {
  // Entries before `first` belong to outer refreshes that are still being walked. If the outer one
  // holds entries 0 to 2 and a hook in entry 1 activates two components, those take 3 and 4, run,
  // and are cut off again before the outer walk reaches 2.
  SortByExecutionOrder(std::span(refreshing).subspan(first));
  for (std::size_t i = first; i < refreshing.size(); ++i) {
    if (Component* component = refreshing[i].Get()) component->Refresh();
  }
  refreshing.resize(first);
}

void LifeCycle::HookList::Enlist(Component& component) {
  Component::Repeating& repeating = component.*state;
  // `listed` stays set while a component is briefly disabled, so enabling it again before the next
  // Run adds no second entry.
  if (repeating.overridden && !std::exchange(repeating.listed, true)) {
    arrivals.emplace_back(component);
  }
}

void LifeCycle::HookList::Run() {
  // Arrivals are merged before the walk and not during it, because a hook may enlist components
  // and growing `listed` would invalidate the loop.
  if (!arrivals.empty()) {
    std::erase_if(listed, IsGone);
    listed.insert(listed.end(), arrivals.begin(), arrivals.end());
    arrivals.clear();
    SortByExecutionOrder(listed);
  }

  bool anyLeft = false;
  for (Handle<Component>& entry : listed) {
    Component* component = entry.Get();
    // The base version of a hook clears `overridden`, so a component that does not override it is
    // called once and dropped in the next Run.
    if (component && component->live && (component->*state).overridden) {
      LogExceptions([&] { (component->*hook)(); });
      continue;
    }
    // Lets Enlist take the component again when it is next enabled.
    if (component) (component->*state).listed = false;
    entry = nullptr;
    anyLeft = true;
  }
  if (anyLeft) std::erase_if(listed, IsGone);
}

}  // namespace Korvalo::Engine
