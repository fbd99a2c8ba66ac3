/*
 * Keeps an arm's level and offers the next one. The Saver holds the level: an upgrade writes it
 * there, and LoadUpgradeData reads it back, applies it to the arm and shows the next cost or
 * closes the button. After an upgrade the price button shows first, and a routine may later swap
 * it for the video button if the player is still short. A currency update that makes the cost
 * affordable swaps it back.
 */
#include "game/upgradables/print_machine_upgrade_button.h"

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/save/saver.h"
#include "framework/publishing/events/advert_events.h"
#include "game/machines/press_machine.h"
#include "game/tables/table_math.h"

namespace Korvalo::Papermint::Upgradables {
namespace {

using Korvalo::Systems::Save::Saver;

// In seconds, counted from the latest upgrade.
constexpr double rewardedOfferDelay = 5;
/// An arm makes its offer only while no more than this many others do.
constexpr std::size_t maxOtherOffers = 1;

}  // namespace

void PrintMachineUpgradeButton::SetUpgradeData(std::vector<float> costs,
                                               Machines::PrintMachine& arm) {
  upgradeCosts = std::move(costs);
  printMachine = arm;
  upgradeWorldUIButton->clickAction = Engine::WhileAlive(*this, [this] { OnClick(); });
  rewardedWorldUIButton->clickAction = Engine::WhileAlive(*this, [this] { OnRewardedClick(); });
  // Runs after the click actions are set, because at the last level it clears them again.
  LoadUpgradeData(false);
}

bool PrintMachineUpgradeButton::IsUpgradable() const {
  // The level test comes first, since at the last level the cost lookup would read past the list.
  return HasNextLevel() && currency->Covers(GetDecreasedUpgradeCost(currentUpgradeLevel + 1));
}

// Before SetUpgradeData the cost list is empty, so no price is shown.
void PrintMachineUpgradeButton::OnEnable() {
  // A locked arm's button does not hear of the discounts that are bought meanwhile.
  if (HasNextLevel()) ShowNextCost();
  EventManager::RegisterWhileEnabled<&PrintMachineUpgradeButton::OnSustainableMachinesUpgradeEvent>(
      *this);
  ListenWhileEnabled<&PrintMachineUpgradeButton::OnVisibleCurrencyUpdate>(
      *this, currency->OnVisibleCurrencyUpdate);
}

void PrintMachineUpgradeButton::OnVisibleCurrencyUpdate(double /*delta*/, bool /*isAnimated*/) {
  // Every arm hears every credit, and nearly always has no offer to take back.
  const bool hasOffer = rewardedRoutine.IsRunning() || rewardedWorldUIButton->IsShown();
  if (hasOffer && IsUpgradable()) ShowBuyButton();
}

void PrintMachineUpgradeButton::OnClick() {
  if (IsUpgradable()) UpgradeLevel(true);
}

void PrintMachineUpgradeButton::OnRewardedClick() {
  if (IsUpgradable()) return;
  // Guarded, because the video may outlast this button. The reward takes the same path as a
  // purchase, without the charge.
  const auto reward = Engine::WhileAlive(*this, [this] { UpgradeWithRewarded(); });
  EventManager::Send(ShowRewardedVideoEvent::Create(reward, {}, {}, reward));
}

float PrintMachineUpgradeButton::GetDecreasedUpgradeCost(int index) const {
  return DiscountedPrice(upgradeCosts[index],
                         menuUpgradeSystem->SustainableMachines_DecreaseValue());
}

void PrintMachineUpgradeButton::LoadUpgradeData(bool withAnimation) {
  const int savedLevel = Owner().Require<Saver>().GetValue(upgradeSaveKey, 0);
  // With 5 costs a saved 7 becomes 4, the last level. An empty list gives 0, which has no next
  // level either.
  currentUpgradeLevel = NearestIndex(savedLevel, upgradeCosts);
  if (HasNextLevel()) {
    ShowNextCost();
  } else {
    Deactivate();
  }
  // Also done at the last level, since the arm needs its level even though the button is closed.
  printMachine->SetLevel(currentUpgradeLevel, withAnimation);
}

void PrintMachineUpgradeButton::ShowNextCost() {
  const int nextLevel = currentUpgradeLevel + 1;
  upgradeWorldUIButton->SetPriceText(GetDecreasedUpgradeCost(nextLevel), nextLevel);
}

void PrintMachineUpgradeButton::UpgradeLevel(bool currencySpend) {
  if (!HasNextLevel()) return;
  const int nextLevel = currentUpgradeLevel + 1;
  // Saved before LoadUpgradeData, which takes the new level from the Saver. The charge in between
  // still uses nextLevel, the level being bought.
  Owner().Require<Saver>().SetValue(upgradeSaveKey, nextLevel);
  if (currencySpend) currency->AddCurrency(-GetDecreasedUpgradeCost(nextLevel), false);
  LoadUpgradeData(true);
  EventManager::Send(UpgradeMachineEvent::Create(MachineType::Print,
                                                 printMachine->pressMachine().MachineIndex(),
                                                 printMachine->ArmIndex(), currentUpgradeLevel));

  // At the last level LoadUpgradeData has deactivated the object, so no button may reappear and no
  // routine may start.
  if (!Owner().IsActiveInHierarchy()) return;
  ShowBuyButton();
  rewardedRoutine = StartRoutine(CR_CheckRewardedButtonAvailable());
}

void PrintMachineUpgradeButton::ShowBuyButton() {
  // Leaves at most one wait pending, as an upgrade calls this before it starts its own routine.
  rewardedRoutine.Stop();
  upgradeWorldUIButton->Show();
  rewardedWorldUIButton->Hide();
}

void PrintMachineUpgradeButton::ShowRewardedButton() {
  const std::size_t otherOffers = App().Scenes().FindAll<RewardedWorldUIButton>().size();
  Engine::Log::Info("{}", otherOffers);
  // With 2 others the price button stays, and the calling routine ends without another try.
  if (otherOffers > maxOtherOffers) return;
  upgradeWorldUIButton->Hide();
  rewardedWorldUIButton->Show();
}

void PrintMachineUpgradeButton::Deactivate() {
  rewardedRoutine.Stop();
  upgradeWorldUIButton->Hide();
  rewardedWorldUIButton->Hide();
  upgradeWorldUIButton->clickAction = nullptr;
  rewardedWorldUIButton->clickAction = nullptr;
  Owner().SetActive(false);
}

Engine::Routine PrintMachineUpgradeButton::CR_CheckRewardedButtonAvailable() {
  co_await Engine::WaitForSeconds(rewardedOfferDelay);
  co_await Engine::WaitUntil([this] { return frameworkSystem->IsReardedReady(); });
  // Tested after both waits, because the balance may have changed meanwhile.
  if (!IsUpgradable()) ShowRewardedButton();
}

}  // namespace Korvalo::Papermint::Upgradables
