#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/recycled.h"

namespace Korvalo::Engine {

class Object;

/// Ties something short-lived (a tween) to an object, so that the object can find and end it
/// without a search.
class Tether {
 public:
  Tether() = default;
  Tether(const Tether&) = delete;
  Tether& operator=(const Tether&) = delete;

  void TieTo(const Object& anchor);
  void Untie();
  Tether* Next() const { return next; }

  /// The tether is already untied when this is called.
  virtual void OnAnchorDestroyed() = 0;

 protected:
  ~Tether() { Untie(); }

 private:
  Tether* next = nullptr;
  Tether** link = nullptr;  // The pointer that points at this tether.
};

/// Anything that a Handle can refer to: scene objects, components, assets.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// A destroyed object's memory may linger, so that code running on it can finish.
  bool IsDestroyed() const { return !life->alive; }
  Tether* FirstTether() const { return tethers; }

 protected:
  /// From now on handles read as none.
  void MarkDestroyed();

 private:
  template <class>
  friend class Handle;
  friend Tether;

  /// Outlives the object for as long as handles ask it.
  struct Life : Recycled {
    int holders = 1;
    bool alive = true;
  };
  static void Release(Life* life);

  Life* life = new Life;
  mutable Tether* tethers = nullptr;
};

/// Thrown where a required reference is unset or its target is gone.
struct MissingReference : std::logic_error {
  MissingReference() : logic_error("A required reference is missing or has been destroyed.") {}
};

/// A reference that does not own its target and reads as none once the target is destroyed.
/// T may be an interface, as long as the handle is made from a class that is an Object.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <std::derived_from<Object> U>
  requires std::convertible_to<U*, T*> Handle(U* target) {
    if (target) Hold(target, static_cast<const Object*>(target)->life);
  }

  template <std::derived_from<Object> U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

  /// For a part or an interface of `owner` that lives exactly as long as it does.
  Handle(const Object& owner, T& part) { Hold(&part, owner.life); }

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) {
    if (U* target = other.Get()) Hold(target, other.life);
  }

  Handle(const Handle& other) {
    if (other.life) Hold(other.pointer, other.life);
  }
  Handle(Handle&& other) noexcept
      : pointer(std::exchange(other.pointer, nullptr)), life(std::exchange(other.life, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(pointer, other.pointer);
    std::swap(life, other.life);
    return *this;
  }
  ~Handle() {
    if (life) Object::Release(life);
  }

  T* Get() const { return life && life->alive ? pointer : nullptr; }
  explicit operator bool() const { return life && life->alive; }

  /// These two throw MissingReference in place of touching a target that is not there.
  T& operator*() const {
    if (!*this) throw MissingReference();
    return *pointer;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Handle;

  void Hold(T* target, Object::Life* targetLife) {
    pointer = target;
    life = targetLife;
    ++life->holders;
  }

  T* pointer = nullptr;
  Object::Life* life = nullptr;
};

/// Wraps a callback that may be kept for longer than `owner` lives; afterwards it does nothing.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback) {
  return [alive = Handle<const Object>(owner), callback = std::move(callback)](auto&&... args) {
    if (alive) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace Korvalo::Engine
