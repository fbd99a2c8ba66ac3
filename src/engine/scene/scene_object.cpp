/*
 * Keeps the tree of objects, in which each parent owns its children, and carries activation down
 * it. A change of activation first updates the flags of the whole subtree and collects the
 * affected components; their hooks run afterwards, in execution order. Destroyed components and
 * children move to the life cycle, which frees them at the end of the frame, so code still running
 * on them keeps its memory.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"

namespace Korvalo::Engine {
namespace {

/// Finds the smart pointer that owns `target`.
template <class Owners, class T>
auto OwnerOf(Owners& owners, const T* target) {
  return std::ranges::find_if(owners, [target](const auto& each) { return each.get() == target; });
}

/// For a walk during which hooks may change the list.
template <class Pointer>
auto HandlesOf(const std::vector<Pointer>& owners) {
  std::vector<Handle<typename Pointer::element_type>> handles;
  handles.reserve(owners.size());
  for (const Pointer& each : owners) handles.emplace_back(each.get());
  return handles;
}

}  // namespace

SceneObject::SceneObject(LifeCycle& lifeCycle, std::string name)
    : lifeCycle(lifeCycle), name(std::move(name)) {
  ++lifeCycle.objectCount;
}

SceneObject::~SceneObject() {
  --lifeCycle.objectCount;
  // Components still attached here were not destroyed through DestroyNow; they get no hooks, but
  // handles and shared owners must see that the object is gone.
  for (const auto& component : components) {
    component->MarkDestroyed();
    component->owner = nullptr;
  }
}

void SceneObject::SetActive(bool active) {
  activeSelf = active;
  RefreshActivation();
}

void SceneObject::Destroy() { lifeCycle.DestroyAtEndOfFrame(*this); }

void SceneObject::DestroyNow() {
  // Makes a nested call return, and makes SpreadActivation treat the object as inactive whatever
  // `activeSelf` says.
  if (std::exchange(doomed, true)) return;
  // Everything below is disabled before anything is destroyed, so OnDisable finds its references.
  RefreshActivation();
  for (const auto& component : HandlesOf(components)) {
    if (component) component->DestroyNow();
  }
  for (const auto& child : HandlesOf(children)) {
    if (child) child->DestroyNow();
  }
  transform.MarkDestroyed();
  MarkDestroyed();
  // A scene's root has no parent; it is a member of its Scene and is freed with it.
  if (parent) lifeCycle.Bury(LeaveParent());
}

SceneObject& SceneObject::AddChild(std::string childName) {
  Adopt(std::unique_ptr<SceneObject>(new SceneObject(lifeCycle, std::move(childName))));
  SceneObject& child = *children.back();
  // Copying the flag is enough, because a new object has no components to wake.
  child.activeInHierarchy = activeInHierarchy;
  return child;
}

void SceneObject::SetParent(SceneObject& newParent, bool worldPositionStays) {
  assert(parent && !newParent.IsDestroyed());
  // A new parent at or below this object would close a cycle of ownership.
  assert(!FindIf([&](SceneObject& each) { return &each == &newParent; }, Search::IncludeInactive));
  if (doomed) return;
  if (worldPositionStays) {
    const Transform& outer = newParent.transform;
    const Vec3 outerScale = outer.LossyScale();
    // With an outer scale of (2, 1, 1), a world scale of (2, 3, 1) becomes a local (1, 3, 1). If a
    // factor is 0 there is nothing to divide by, and the old local scale stays.
    const bool hasVolume = outerScale.x * outerScale.y * outerScale.z != 0;
    transform.localPosition = TransformPoint(outer.WorldToLocal(), transform.Position());
    transform.localRotation = glm::conjugate(outer.Rotation()) * transform.Rotation();
    if (hasVolume) transform.localScale = transform.LossyScale() / outerScale;
    transform.basisIsStale = true;
  }
  const Vec3 position = transform.localPosition;
  newParent.Adopt(LeaveParent());
  // By index, because a hook may add or remove components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    LogExceptions([&] { components[i]->OnParentChanged(); });
  }
  // A rect transform has just followed its anchors.
  if (worldPositionStays) transform.SetLocalPosition(position);
  // Last, so that the hooks it runs see the new parent and the final pose.
  RefreshActivation();
}

void SceneObject::SetAsLastSibling() {
  // The parent stays the same, so activation needs no refresh. A doomed object may already have
  // left the list that LeaveParent searches.
  if (!doomed) parent->Adopt(LeaveParent());
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
  const auto isNamed = [&](const SceneObject& each) { return each.name == descendantName; };
  // Starts at the children, so this object is not a match for its own name.
  for (const auto& child : children) {
    if (SceneObject* found = child->FindIf(isNamed, Search::IncludeInactive)) return found;
  }
  return nullptr;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  // Set first, because Refresh reads the owner to decide whether to wake the component.
  component->owner = this;
  components.emplace_back(std::move(component))->Refresh();
}

void SceneObject::Remove(Component& component) {
  const auto found = OwnerOf(components, &component);
  // Component::DestroyNow is still running on this component, so its memory must outlast the call.
  // Its `owner` also stays set until EndFrame.
  lifeCycle.Bury(std::move(*found));
  components.erase(found);
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  // Activation is left to the callers: AddChild copies the flag and SetParent refreshes it.
  child->parent = this;
  child->transform.parent = &transform;
  // Under another parent, no column of the world matrix is kept.
  child->transform.basisIsStale = true;
  child->transform.Invalidate();
  children.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  const auto found = OwnerOf(parent->children, this);
  // Taken out before the erase, which would otherwise destroy this object. `parent` keeps its old
  // value until Adopt replaces it.
  std::unique_ptr<SceneObject> self = std::move(*found);
  parent->children.erase(found);
  return self;
}

void SceneObject::RefreshActivation() {
  const std::size_t first = lifeCycle.BeginRefresh();
  // Runs no hooks, so the lists it walks cannot change under it.
  SpreadActivation();
  lifeCycle.EndRefresh(first);
}

void SceneObject::SpreadActivation() {
  const bool active = activeSelf && !doomed && (!parent || parent->activeInHierarchy);
  // An unchanged result means that everything below is right already. Switching off a child of an
  // inactive parent, for example, ends here without a hook.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) lifeCycle.AddToRefresh(*component);
  // Comes after this object's own flag is set, because each child reads it.
  for (const auto& child : children) child->SpreadActivation();
}

}  // namespace Korvalo::Engine
