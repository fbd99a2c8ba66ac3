/*
 * Runs a system's life in a fixed order, from registration and loading to the last save.
 */
#include "framework/core/systems/base_system.h"

#include "framework/core/save/save_system.h"

namespace Korvalo::Systems {
namespace {

Save::SaveSystem& Saves() { return *SystemRef<Save::SaveSystem>(); }

}  // namespace

void SystemComponent::Init() {
  if (std::exchange(isInitialized, true)) return;
  Register();
  SetDefaults();
  // The defaults are handed over before Load, which may overwrite the same fields.
  Saves().SaveDefaults(AsSavable());
  Load();
  Initialize();
}

void SystemComponent::Load() { Saves().Load(AsSavable()); }

void SystemComponent::Save() { Saves().Save(AsSavable()); }

void SystemComponent::OnDestroy() {
  if (!Korva::HasInstance() || !IsRegistered()) return;
  Unregister();
  DeInitialize();
  // Saving comes last, so changes that DeInitialize makes to saved fields are included.
  Save();
}

}  // namespace Korvalo::Systems
