#pragma once

#include <memory>
#include <typeinfo>

#include "framework/core/systems/singleton_component.h"

namespace Korvalo::Systems {

/// The service locator. The registry works without the component; a scene object carries one so
/// that destroyed systems can tell a scene's unload from the end of the run.
class Korva final : public Utilities::SingletonComponent<Korva> {
 public:
  /// Throws std::invalid_argument when a T is registered already.
  template <class T>
  static void AddSystem(T& service) {
    if (Registered<T>()) RefuseDuplicate(typeid(T));
    Registered<T>() = std::static_pointer_cast<T>(service.shared_from_this());
  }

  /// The registered T; else an active one in the scenes, or else a new one, set up on the spot.
  /// None only if the one found is a refused duplicate.
  template <class T>
  static T* GetSystem() {
    if (!Registered<T>()) [[unlikely]] {
      T* found = Engine::Application::Current().Scenes().Find<T>();
      if (found && !found->IsOnActiveObject()) found = nullptr;  // Asking from its own end.
      (found ? *found : CreateObjectFor(typeid(T)).Add<T>()).Init();
    }
    return Registered<T>().get();
  }

  /// Does nothing unless `service` is the registered T.
  template <class T>
  static void RemoveService(const T& service) {
    if (IsRegistered(service)) Registered<T>().reset();
  }

  template <class T>
  static bool IsRegistered(const T& service) {
    return Registered<T>().get() == &service;
  }

 private:
  template <class T>
  struct Entry {
    // Holds the memory: while the application quits, destroyed systems are still handed out.
    std::shared_ptr<T> system;
  };

  template <class T>
  static std::shared_ptr<T>& Registered() {
    return Engine::PerRun<Entry<T>>().system;
  }

  [[noreturn]] static void RefuseDuplicate(const std::type_info& type);
  static Engine::SceneObject& CreateObjectFor(const std::type_info& type);
};

/// A system that is fetched from the locator on first use, and again if it has been destroyed.
template <class T>
class SystemRef {
 public:
  T& operator*() const {
    if (T* known = system.Get()) return *known;
    T* fetched = Korva::GetSystem<T>();
    if (!fetched) throw Engine::MissingReference();
    system = fetched;
    return *fetched;
  }
  T* operator->() const { return &**this; }

 private:
  mutable Engine::Handle<T> system;
};

}  // namespace Korvalo::Systems

namespace Korvalo {

using Systems::Korva;
using Systems::SystemRef;

}  // namespace Korvalo
