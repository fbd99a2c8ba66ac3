#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "framework/core/systems/base_system.h"
#include "game/menu_upgrades/menu_upgrade_events.h"

namespace Korvalo::Papermint::OfflineEarning {

/// Remembers when the game was last seen running, and decides once a run whether the absence is
/// worth a payout.
class OfflineEarningSystem final : public BaseSystem<OfflineEarningSystem> {
 public:
  /// The factory's income per second, kept up to date by the income display.
  float CurrecySecondValue = 0;

  /// Whole minutes since the game was last seen; 0 if the clock has been set back.
  std::uint32_t CurrentMinute() const;
  /// The payout for the absence, at the present income.
  float GetEarningValue() const;

 private:
  static constexpr float minumumMinutes = 5;
  static constexpr float maximumMinutes = 240;

  void DeclareSavedFields(SavedFields& fields) override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnUpgradeMaxOfflineEarning(const MenuUpgrades::UpgradeMaxOfflineEarningEvent& event);
  Engine::Routine _OpenPanel();

  Engine::DateTime dateTime = Engine::minimumDateTime;
  float earningValue = 600;  // The seconds of income that the longest absence pays.
  /// Until it is set `dateTime` stays as it was saved, so that an absence that has not been offered
  /// yet survives a save.
  bool openPanel = false;
  float minutes = 0;  // Those that the payout covers.
};

}  // namespace Korvalo::Papermint::OfflineEarning
