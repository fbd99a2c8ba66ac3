#pragma once

#include "engine/scene/component.h"
#include "framework/core/saved_fields/saved_fields.h"
#include "framework/core/systems/korva.h"

namespace Korvalo {

using Systems::Save::SavedFields;

}  // namespace Korvalo

namespace Korvalo::Systems {

class ISystem {
 public:
  virtual ~ISystem() = default;

  virtual void Initialize() = 0;
  virtual void DeInitialize() = 0;
};

/// All of BaseSystem that does not depend on the system's class.
class SystemComponent : public Engine::Component, public ISystem, public Save::ISavable {
 public:
  /// The one-time set-up, run by the wake or by an earlier request to the locator.
  void Init();

  /// Sees the saved values, or on a first run the defaults.
  void Initialize() override {}
  /// Not called while the application quits.
  void DeInitialize() override {}
  virtual void SetDefaults() {}
  void DeclareSavedFields(SavedFields& /*fields*/) override {}
  void PostLoad() override {}
  void PreSave() override {}

  /// Between the saved fields and the save dictionary; neither touches the disk.
  void Load() final;
  void Save() final;

 protected:
  /// False for a duplicate that the locator has refused.
  virtual bool IsRegistered() const = 0;

 private:
  virtual void Register() = 0;
  virtual void Unregister() = 0;

  void OnWake() final { Init(); }
  void OnDestroy() final;

  std::shared_ptr<ISavable> AsSavable() { return {shared_from_this(), this}; }

  bool isInitialized = false;
};

/// A long-lived service, of which the locator holds one: `class Foo : public BaseSystem<Foo>`.
template <class T>
class BaseSystem : public SystemComponent {
 protected:
  bool IsRegistered() const final { return Korva::IsRegistered(static_cast<const T&>(*this)); }

 private:
  void Register() final { Korva::AddSystem(static_cast<T&>(*this)); }
  void Unregister() final { Korva::RemoveService(static_cast<T&>(*this)); }
};

}  // namespace Korvalo::Systems

namespace Korvalo {

using Systems::BaseSystem;

}  // namespace Korvalo
