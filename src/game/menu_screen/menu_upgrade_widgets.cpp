/*
 * Puts the values a row computes onto its buy button and progress bar, abbreviating the numbers on
 * the way.
 */
#include "game/menu_screen/menu_upgrade_widgets.h"

#include "framework/core/numbers/abbreviation.h"

namespace Korvalo::Papermint::MenuUpgrades {

namespace FloatExtentions = Utility::Extentions::FloatExtentions;

void MenuUpgradeBuyButton::ChanceStateBuyButton(MenuUpgradeBuyButtonStatusType statusType) {
  using enum MenuUpgradeBuyButtonStatusType;
  // The status equals one of the three values, so one look goes on and the other two off.
  activeBuyButton->SetActive(statusType == ActiveBuyButton);
  deactiveBuyButton->SetActive(statusType == DeactiveBuyButton);
  maximumBuyButton->SetActive(statusType == MaximumBuyButton);
}

void MenuUpgradeBuyButton::SetBuyValueText(float value) {
  // Both looks get the price, so switching between them needs no new text.
  activeBuyButtonValueText->text = FloatExtentions::AbbrivateNumTest(value);
  deactiveBuyButtonValueText->text = activeBuyButtonValueText->text;
}

void MenuUpgradeProgressBar::SetProgress(float value, float targetValue, float earnValue) {
  progressBarFillImage->fillAmount = value;
  // Unlike infoString, subString gets no space: a "+" stands right against the number.
  earnValueText->text = subString + FloatExtentions::AbbrivateNumTest(earnValue);
  targetValueText->text = infoString + " " + FloatExtentions::AbbrivateNumTest(targetValue);
}

}  // namespace Korvalo::Papermint::MenuUpgrades
