/*
 * Works out the income per second at every fixed step, hands it to the offline earning system and
 * rewrites the label when it changes. The list of arms is refreshed only on the first frame and on
 * machine or level events. Offer events just switch the badge; the multiplier in the rate is read
 * afresh from the machine system.
 */
#include "game/ui_panels/currency_per_second_panel.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/numbers/abbreviation.h"
#include "game/machines/press_machine.h"

namespace Korvalo::Papermint::UIPanels {

using Utility::Extentions::FloatExtentions::AbbrivateNum;

void CurrencyPerSecondPanel::OnEnable() {
  using Self = CurrencyPerSecondPanel;
  // The screen may be older than the level's machines, and outlive them.
  EventManager::RegisterWhileEnabled<
      &Self::OnMachinesChanged<UpgradeMachineEvent>, &Self::OnMachinesChanged<UnlockMachineEvent>,
      &Self::OnMachinesChanged<Korvalo::Systems::Levels::Events::LevelLoadedEvent>>(*this);
  EventManager::RegisterWhileEnabled<&Self::OnIncomeOfferEnable, &Self::OnIncomeOfferDisable,
                                     &Self::OnSpeedOfferEnable, &Self::OnSpeedOfferDisable>(*this);
}

void CurrencyPerSecondPanel::OnIncomeOfferEnable(
    const RewardedButtons::RewardedIncomeOfferEnableEvent&) {
  SetOffer(incomeOffer, true);
}

void CurrencyPerSecondPanel::OnIncomeOfferDisable(
    const RewardedButtons::RewardedIncomeOfferDisableEvent&) {
  SetOffer(incomeOffer, false);
}

void CurrencyPerSecondPanel::OnSpeedOfferEnable(
    const RewardedButtons::RewardedSpeedOfferEnableEvent&) {
  SetOffer(speedOffer, true);
}

void CurrencyPerSecondPanel::OnSpeedOfferDisable(
    const RewardedButtons::RewardedSpeedOfferDisableEvent&) {
  SetOffer(speedOffer, false);
}

void CurrencyPerSecondPanel::GetPrintMachines() {
  std::erase_if(printMachines, [](const auto& arm) { return !arm; });
  for (Machines::PrintMachine* arm : App().Scenes().FindAll<Machines::PrintMachine>()) {
    const bool isListed =
        std::find(printMachines.begin(), printMachines.end(), arm) != printMachines.end();
    // Listing an arm twice would count its income twice. An inactive arm is left for a later
    // refresh.
    if (arm->IsActive() && !isListed) printMachines.emplace_back(arm);
  }
}

void CurrencyPerSecondPanel::Calculate() {
  const float rate = Rate();
  offlineEarningSystem->CurrecySecondValue = rate;
  // shownRate starts empty, which differs from any rate, so the first step writes the label even
  // at 0.
  if (std::exchange(shownRate, rate) != rate) {
    text->text = AbbrivateNum(rate) + "/秒";
  }
}

// With a period of 2, an arm of value 10 and frequency 5 adds 10 / (2 * 5) = 1, and 3 rolls of
// spawn value 4 add 4 * 0.5 * 3 = 6. A multiplier of 2 turns the 7 into 14.
float CurrencyPerSecondPanel::Rate() {
  const float period = bandSystem->CurrentMoneyFlowDuration();
  float arms = 0;
  for (const auto& arm : printMachines) {
    // An arm may have been destroyed since the last refresh.
    if (!arm) continue;
    arms += arm->PrintValue() / (period * static_cast<float>(arm->pressMachine().Frequency()));
  }
  const float bands =
      bandSystem->MoneySpawnValue * (1 / period) * static_cast<float>(bandSystem->MoneyRollCount);
  return (arms + bands) * machineSystem->IncomeOfferMultiplier();
}

void CurrencyPerSecondPanel::SetOffer(bool& offer, bool runs) {
  offer = runs;
  // Tests both flags, so the badge outlasts one offer while the other still runs.
  multiplierImage->SetActive(incomeOffer || speedOffer);
}

}  // namespace Korvalo::Papermint::UIPanels
