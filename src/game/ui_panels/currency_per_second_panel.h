#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/flow/levels/level_events.h"
#include "game/bands/band_system.h"
#include "game/machines/machine_system.h"
#include "game/machines/print_machine.h"
#include "game/offline_earning/offline_earning_system.h"

namespace Korvalo::Papermint::UIPanels {

/// Shows what the factory makes in a second, and tells the offline earning, which pays at that
/// rate. Its badge shows while either offer runs.
class CurrencyPerSecondPanel final : public Engine::Component {
 public:
  Engine::Handle<Engine::Text> text;
  Engine::Handle<Engine::SceneObject> multiplierImage;

 private:
  void OnEnable() override;
  void OnFirstFrame() override { GetPrintMachines(); }
  void OnFixedStep() override { Calculate(); }

  template <class Event>
  void OnMachinesChanged(const Event& /*event*/) {
    GetPrintMachines();
  }
  void OnIncomeOfferEnable(const RewardedButtons::RewardedIncomeOfferEnableEvent&);
  void OnIncomeOfferDisable(const RewardedButtons::RewardedIncomeOfferDisableEvent&);
  void OnSpeedOfferEnable(const RewardedButtons::RewardedSpeedOfferEnableEvent&);
  void OnSpeedOfferDisable(const RewardedButtons::RewardedSpeedOfferDisableEvent&);

  void GetPrintMachines();
  void Calculate();
  float Rate();
  void SetOffer(bool& offer, bool runs);

  std::vector<Engine::Handle<Machines::PrintMachine>> printMachines;  // The working arms.
  SystemRef<BandSystem> bandSystem;
  SystemRef<MachineSystem> machineSystem;
  SystemRef<OfflineEarning::OfflineEarningSystem> offlineEarningSystem;
  std::optional<float> shownRate;
  bool incomeOffer = false;
  bool speedOffer = false;
};

}  // namespace Korvalo::Papermint::UIPanels
