#pragma once

#include <vector>

#include "framework/flow/currency/currency_system.h"
#include "game/bands/band_system.h"
#include "game/machines/machine_system.h"
#include "game/money_papers/money_paper.h"
#include "game/money_papers/path.h"

namespace Korvalo::Papermint::MoneyPapers {

/// Feeds one band: every tick adds a sheet, moves all of them on by a slot and cuts off the one
/// too many. The slots are world Z coordinates, so the band must run along Z from about 0.
class PaperSpawner final : public Engine::Component {
 public:
  Engine::Handle<Path> path;

 private:
  void OnEnable() override;

  void SpawnMoneyPaper();
  void ForgetDespawnedPapers();
  void MoveAllMoneyPapers();
  void CutMoneyPaper();

  PoolRef<MoneyPaperPoolController> poolController;
  std::vector<Engine::Handle<MoneyPaper>> moneyPapers;  // Those on the band, oldest first.
  SystemRef<BandSystem> bandSystem;
  CurrencyRef currency;
  SystemRef<MachineSystem> machineSystem;
};

}  // namespace Korvalo::Papermint::MoneyPapers
