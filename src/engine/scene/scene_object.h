#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Korvalo::Engine {

class LifeCycle;

/// Which objects a search looks at, besides the one on which it starts.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a pose, components and children. Its parent owns it.
class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }

  std::string tag;
  int layer = 0;  // 0 to 31. Colliders read it when they are enabled.

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// Wakes, enables or disables the components here and below inside the call.
  void SetActive(bool active);

  /// At the end of the frame.
  void Destroy();
  void DestroyNow();

  /// None at the top level of a scene.
  SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
  /// Active, last among its siblings, and with this object's pose.
  SceneObject& AddChild(std::string childName);
  /// Makes this object the last child of `newParent`.
  void SetParent(SceneObject& newParent, bool worldPositionStays = true);
  void SetAsLastSibling();
  /// The first object of that name at any depth, active or not.
  SceneObject* FindDescendant(std::string_view descendantName) const;

  /// On an active object the component wakes inside the call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... arguments) {
    auto component = std::make_shared<T>(std::forward<Args>(arguments)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a T, which may be an interface; or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = As<T>(component.get())) return found;
    }
    return nullptr;
  }

  /// Throws MissingReference when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    throw MissingReference();
  }

  template <std::derived_from<Component> T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Looks here first, then upwards.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  /// Looks here first, then depth first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) {
    SceneObject* holder =
        FindIf([](SceneObject& each) { return each.Get<T>() != nullptr; }, search);
    return holder ? holder->Get<T>() : nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    const auto collect = [&all](SceneObject& each) {
      for (const auto& component : each.components) {
        if (T* found = As<T>(component.get())) all.push_back(found);
      }
      return false;
    };
    FindIf(collect, search);
    return all;
  }

  /// The first object that passes the test: this one, then depth first. The test must not change
  /// the hierarchy.
  template <class Test>
  SceneObject* FindIf(const Test& test, Search search) {
    if (test(*this)) return this;
    for (const auto& child : children) {
      if (search == Search::ActiveOnly && !child->activeSelf) continue;
      if (SceneObject* found = child->FindIf(test, search)) return found;
    }
    return nullptr;
  }

  std::span<const std::shared_ptr<Component>> Components() const { return components; }

 private:
  friend Component;
  friend class Scene;

  SceneObject(LifeCycle& lifeCycle, std::string name);

  LifeCycle& GetLifeCycle() const { return lifeCycle; }
  void Attach(std::shared_ptr<Component> component);
  void Remove(Component& component);
  void Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> LeaveParent();
  void RefreshActivation();
  void SpreadActivation();

  /// A component of a final class is one only if it is of exactly that class, which costs less to
  /// ask than a cast that looks through all the bases of the component's class.
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T> && std::derived_from<T, Component>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  Transform transform{*this};
  LifeCycle& lifeCycle;
  std::string name;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  // Shared, so that a registry may keep the memory of a destroyed component.
  std::vector<std::shared_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
};

}  // namespace Korvalo::Engine
