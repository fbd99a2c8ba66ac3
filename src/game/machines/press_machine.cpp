/*
 * Keeps a press's level, price button and arms in step with its saved level, and counts the band
 * system's ticks to time its strokes. Setup and purchase both go through LoadUpgradeData, which
 * rereads the save and refreshes everything that depends on the level. The level's interval, less
 * the oil upgrade, gives the ticks between strokes.
 */
#include "game/machines/press_machine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tweens/tweener.h"
#include "framework/core/save/saver.h"
#include "game/tables/table_math.h"
#include "game/upgradables/print_machine_unlock_button.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Papermint::Machines {
namespace {

using Korvalo::Systems::Save::Saver;

constexpr float restDuration = 0.5F;

}  // namespace

void PressMachine::SetUpgradeData(Engine::AssetRef<const PressMachineData> data, int index) {
  pressMachineData = std::move(data);
  machineIndex = index;
  // Must be set before the load, which clears it again when the press is already at its last
  // level.
  upgradeWorldUIButton->clickAction = Engine::WhileAlive(*this, [this] { OnClick(); });
  LoadUpgradeData();
  SetPrintMachineIndexes();
}

bool PressMachine::IsUpgradable() const { return HasNextLevel() && currency->Covers(NextPrice()); }

void PressMachine::UpgradeLevel() {
  if (!HasNextLevel()) return;
  // NextPrice depends on currentUpgradeLevel, which moves only in LoadUpgradeData, so the charge
  // has to come before the reload. From level 2, this saves 3, charges the amount at index 3, and
  // then loads level 3. The event goes out last and so carries the new level.
  Owner().Require<Saver>().SetValue(upgradeSaveKey, currentUpgradeLevel + 1);
  currency->AddCurrency(-NextPrice(), false);
  LoadUpgradeData();
  EventManager::Send(
      UpgradeMachineEvent::Create(MachineType::Press, machineIndex, noArm, currentUpgradeLevel));
}

void PressMachine::SetPressAnimation() {
  // The tick counter is left alone, so at an unchanged frequency the next stroke still begins on
  // its regular tick.
  Tweens().Kill(*this);
  Tweens()
      .LocalMove(*handle, RestPose(frequency), restDuration)
      .SetEase(Engine::Ease::Linear)
      .SetId(*this);
}

void PressMachine::OnEnable() {
  // A locked press does not hear of the oil that is bought meanwhile.
  UpdateFrequency();
  UpdatePrintMachineUnlockButtons();
  ListenWhileEnabled<&PressMachine::PlaySinglePressAnimation>(*this, bandSystem->addItemAction);
  EventManager::RegisterWhileEnabled<&PressMachine::OnBandEnabledEvent,
                                     &PressMachine::OnPrintMachineUnlockedEvent,
                                     &PressMachine::OnRewardedSpeedOfferEnableEvent,
                                     &PressMachine::OnBetterMachineOilUpgradeEvent>(*this);
}

void PressMachine::OnBetterMachineOilUpgradeEvent(
    const MenuUpgrades::BetterMachineOilUpgradeEvent&) {
  // Comes first because the rest pose is worked out from the frequency.
  UpdateFrequency();
  SetPressAnimation();
}

void PressMachine::OnClick() {
  if (IsUpgradable()) UpgradeLevel();
}

bool PressMachine::HasNextLevel() const {
  return pressMachineData &&
         currentUpgradeLevel + 1 < std::ssize(pressMachineData->LevelUpgradeAmounts);
}

void PressMachine::LoadUpgradeData() {
  const int savedLevel = Owner().Require<Saver>().GetValue(upgradeSaveKey, 0);
  currentUpgradeLevel = NearestIndex(savedLevel, pressMachineData->LevelUpgradeAmounts);
  UpdateFrequency();
  UpdatePriceButton();
  for (std::size_t i = 0; i < printMachines.size(); ++i) {
    printMachines[i]->SetUpgradeData(pressMachineData->PrintMachineDatas.at(i));
  }
  SetPressAnimation();
}

void PressMachine::UpdateFrequency() {
  // Enabling may come before SetUpgradeData; the frequency then keeps its value until the table
  // arrives.
  if (!pressMachineData) return;
  const double interval = pressMachineData->PressFrequency.at(currentUpgradeLevel);
  const double oil = std::trunc(menuUpgradeSystem->BetterMachineOil_Value());
  // An interval of 5 with oil of 1.8 gives 5 - 1 = 4 ticks. The floor of 1 matters because the
  // tick handler takes a remainder by this number, which must not be zero.
  frequency =
      static_cast<int>(std::clamp<double>(interval - oil, 1, std::numeric_limits<int>::max()));
}

void PressMachine::UpdatePriceButton() {
  if (HasNextLevel()) {
    upgradeWorldUIButton->SetPriceText(NextPrice(), currentUpgradeLevel + 1);
  } else {
    // At the last level a click has nothing to buy, and NextPrice would read past the end of the
    // table.
    upgradeWorldUIButton->clickAction = nullptr;
    upgradeWorldUIButton->Hide();
  }
}

void PressMachine::SetPrintMachineIndexes() {
  for (int i = 0; i < std::ssize(printMachines); ++i) {
    if (auto* button = printMachines[i]->PrintMachineUnlockButton()) {
      button->SetIndex(machineIndex, i);
    }
  }
}

void PressMachine::UpdatePrintMachineUnlockButtons() {
  for (std::size_t i = 0; i < OpenBandsAmong(printMachines.size()); ++i) {
    PrintMachine& arm = *printMachines[i];
    if (auto* button = arm.PrintMachineUnlockButton()) button->SetAvailability(true, arm);
  }
}

void PressMachine::PlaySinglePressAnimation() {
  // A changed frequency starts a stroke on this very tick instead of finishing the old count.
  // previousFrequency begins at 0, which no frequency equals, so the first tick also strokes. At a
  // steady 3, strokes begin on ticks 1, 4 and 7.
  if (std::exchange(previousFrequency, frequency) != frequency) counter = 0;
  if (counter == 0) PlayStroke(frequency);
  counter = (counter + 1) % frequency;
}

}  // namespace Korvalo::Papermint::Machines
