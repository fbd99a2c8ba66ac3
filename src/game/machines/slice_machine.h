#pragma once

#include <vector>

#include "engine/stage/particle_effect.h"
#include "game/bands/band.h"
#include "game/common/unlock_events.h"
#include "game/machines/stamping_machine.h"

namespace Korvalo::Papermint::Machines {

/// The knife over one band.
class Slicer final : public Engine::Component {
 public:
  void EmitParticle() { particle->Emit(); }

  Engine::Handle<Engine::ParticleEffect> particle;
};

/// Chops once a tick, with one knife for each open band. It is decoration and produces nothing.
class SliceMachine final : public StampingMachine {
 public:
  /// In band order.
  std::vector<Engine::Handle<Slicer>> sliceKnives;

 private:
  static constexpr int frequency = 1;

  void OnEnable() override;

  void OnBandEnabledEvent(const BandEnabledEvent&) { OpenSliceKnifes(); }
  void OnPrintMachineUnlockedEvent(const PrintMachineUnlockedEvent&) { OpenSliceKnifes(); }

  void OpenSliceKnifes();
  void PlaySinglePressAnimation() { PlayStroke(frequency); }
};

}  // namespace Korvalo::Papermint::Machines
