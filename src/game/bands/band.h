#pragma once

#include "engine/scene/component.h"
#include "framework/core/events/event_manager.h"

namespace Korvalo::Papermint::Upgradables {
class BandUnlockButton;
}

namespace Korvalo::Papermint::Machines {

struct BandEnabledEvent : SignalEvent<BandEnabledEvent> {};

/// A conveyor band. Its object is active while the band is open.
class Band final : public Engine::Component {
 public:
  Upgradables::BandUnlockButton& BandUnlockButton() const { return *bandUnlockButton; }

  /// Opens the next band; the last band has none.
  Engine::Handle<Upgradables::BandUnlockButton> bandUnlockButton;

 private:
  void OnEnable() override { EventManager::Send(BandEnabledEvent::Create()); }
};

}  // namespace Korvalo::Papermint::Machines
