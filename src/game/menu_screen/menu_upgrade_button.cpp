/*
 * Runs a menu row: it compares the gold with the next step's price each frame until the last step,
 * and on a click charges, raises the step, redraws and applies the effect. The step itself is
 * reached through the virtual GetButtonIndex and IncreaseButtonIndex.
 */
#include "game/menu_screen/menu_upgrade_button.h"

namespace Korvalo::Papermint::MenuUpgrades {

using Status = MenuUpgradeBuyButtonStatusType;

void MenuUpgradeButton::OnEnable() {
  CheckButton();
  SetBuyButtonValue();
  SetProgressBar();
}

void MenuUpgradeButton::OnFrame() {
  if (!maximumUpdateButton) CheckButton();
}

bool MenuUpgradeButton::HasNextStep() const {
  // With 5 prices, step 3 still has a next one and step 4 is the last.
  return Step() + 1 < menuUpgradeButtonData->BuyButtonUpgradePriceValues.size();
}

float MenuUpgradeButton::GetBuyButtonValue() const {
  return HasNextStep() ? menuUpgradeButtonData->BuyButtonUpgradePriceValues[Step() + 1] : 0;
}

float MenuUpgradeButton::GetEarnUpgradeButtonValue() const {
  return menuUpgradeButtonData->EarnUpgradeValues[Step()];
}

bool MenuUpgradeButton::CanAfford() const { return gold->Covers(GetBuyButtonValue()); }

void MenuUpgradeButton::_ClickBuyButton() {
  if (!CanAfford()) return;
  // Charged before the step rises, because the price is looked up from the current step.
  gold->AddCurrency(-GetBuyButtonValue(), false);
  if (!HasNextStep()) {
    MaximumValueDeactiveButton();
    return;
  }
  IncreaseButtonIndex();
  SetBuyButtonValue();
  SetProgressBar();
  // Comes last, since the effect reads the value of the new step.
  SendActionEvent();
}

void MenuUpgradeButton::CheckButton() {
  if (!HasNextStep()) {
    MaximumValueDeactiveButton();
  } else if (CanAfford()) {
    EnableButton();
  } else {
    DisableButton();
  }
}

void MenuUpgradeButton::EnableButton() { buyButton->ChanceStateBuyButton(Status::ActiveBuyButton); }

void MenuUpgradeButton::DisableButton() {
  buyButton->ChanceStateBuyButton(Status::DeactiveBuyButton);
}

void MenuUpgradeButton::MaximumValueDeactiveButton() {
  maximumUpdateButton = true;
  buyButton->ChanceStateBuyButton(Status::MaximumBuyButton);
  SetProgressBar();
}

void MenuUpgradeButton::SetBuyButtonValue() { buyButton->SetBuyValueText(GetBuyButtonValue()); }

void MenuUpgradeButton::SetProgressBar() {
  const std::vector<float>& values = menuUpgradeButtonData->EarnUpgradeValues;
  const float earn = GetEarnUpgradeButtonValue();
  // Shows the gain: from 10 to 15 the target is 5. Both tables need an entry for the next step.
  const float target = HasNextStep() ? values[Step() + 1] - earn : earn;
  // Step 2 of 5 values fills 0.4; the last step would give only 0.8, hence the flag.
  const float fill =
      maximumUpdateButton ? 1 : static_cast<float>(Step()) / static_cast<float>(values.size());
  progressBar->SetProgress(fill, target, earn);
}

}  // namespace Korvalo::Papermint::MenuUpgrades
