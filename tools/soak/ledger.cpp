/*
 * Counts purchases by comparing snapshots of what is owned, and holds that count against the money
 * notices that arrived in between. The two handlers tally charges, finished videos and notices of
 * zero as the game runs. Audit then compares, and starts the next interval from its own snapshot.
 */
#include "soak/ledger.h"

#include <cmath>

#include "framework/flow/currency/currency_system.h"
#include "game/menu_upgrades/menu_upgrade_system.h"
#include "soak/soak.h"

namespace Korvalo::Soak {

Belongings BelongingsIn(Drive::Driver& driver) {
  const SystemRef<Papermint::MenuUpgrades::MenuUpgradeSystem> menu;
  Belongings owned{{"OfflineEarning", menu->OfflineEarning_ButtonIndex()},
                   {"QualityPaper", menu->QualityPaper_ButtonIndex()},
                   {"SustainableMachines", menu->SustainableMachines_ButtonIndex()},
                   {"ArmTweak", menu->ArmTweak_ButtonIndex()},
                   {"BetterMachineOil", menu->BetterMachineOil_ButtonIndex()}};
  for (const auto& [key, value] : driver.Look().saved) {
    // std::get throws if a key with one of these endings holds another type. An unlock counts as 0
    // or 1.
    if (key.ends_with("_unlocked")) owned[key] = std::get<bool>(value);
    if (key.ends_with("_UpgradeLevel") || key.ends_with("_UpgradeIndexSaveKey")) {
      owned[key] = std::get<int>(value);
    }
  }
  return owned;
}

int Gain(const Belongings& before, const Belongings& after) {
  int gain = 0;
  for (const auto& [key, level] : after) gain += level;
  for (const auto& [key, level] : before) {
    // A key that is missing afterwards counts as 0, so it may vanish only if its level was 0.
    const int now = after.contains(key) ? after.at(key) : 0;
    Require(now >= level, "{} fell from {} to {}", key, level, now);
    gain -= level;
  }
  return gain;
}

Ledger::Ledger(Drive::Driver& driver)
    : driver(driver), owned(BelongingsIn(driver)), balance(CurrencyRef()->Currency()) {
  CurrencyRef()->OnVisibleCurrencyUpdate.Add<&Ledger::OnCurrencyChange>(*this);
  driver.Game().GetLocalServices().adverts->rewardedResult.Add<&Ledger::OnVideoEnd>(*this);
}

int Ledger::Audit() {
  Require(!wasOverdrawn, "A charge was larger than the money");
  Require(std::isfinite(balance) && CurrencyRef()->Currency() == balance,
          "The money changed without a notice");
  Belongings now = BelongingsIn(driver);
  const int purchases = Gain(owned, now);
  // With 2 charges, 1 video and no notice of zero, 2 or 3 purchases pass; 1 or 4 throw.
  Require(purchases >= charges && purchases <= charges + videos + roundedAway,
          "{} purchases for {} charges and {} videos, at a balance of {}", purchases, charges,
          videos, balance);
  owned = std::move(now);
  charges = 0;
  videos = 0;
  roundedAway = 0;
  return purchases;
}

void Ledger::OnCurrencyChange(double change, bool /*isAnimated*/) {
  charges += change < 0;
  roundedAway += change == 0;
  // This needs the balance from before the notice, so it comes ahead of the refresh: 50 with a
  // change of -80 gives -30, an overdraft.
  wasOverdrawn |= balance + change < 0;
  balance = CurrencyRef()->Currency();
}

void Ledger::OnVideoEnd(Engine::RewardedResult result) {
  videos += result == Engine::RewardedResult::Finished;
}

}  // namespace Korvalo::Soak
