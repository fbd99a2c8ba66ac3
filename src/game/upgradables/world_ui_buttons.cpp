/*
 * Handles a tap in order: the listeners of clicked, then the owner's action, then the pop. An
 * upgrade button also compares its price with the currency to choose its sprite and colour. It
 * does so when the price is set, when the shown currency changes and when it is enabled.
 */
#include "game/upgradables/world_ui_buttons.h"

#include <string>

#include "engine/tweens/tweener.h"
#include "framework/core/numbers/abbreviation.h"

namespace Korvalo::Papermint::Upgradables {
namespace {

using Utility::Extentions::FloatExtentions::AbbrivateNum;

constexpr Engine::Color greyed{0.7F, 0.7F, 0.7F, 1};
constexpr float popScale = 1.3F;
constexpr float popDuration = 0.2F;

}  // namespace

void WorldUIButton::Click() {
  clicked.Invoke();
  // A copy, because buying the last level clears the action while it runs.
  if (const auto action = clickAction) action();
}

void UpgradeWorldUIButton::Click() {
  WorldUIButton::Click();
  ClickAnimation();
}

void UpgradeWorldUIButton::SetPriceText(float newPrice, int level) {
  price = newPrice;
  priceText->text = AbbrivateNum(price);
  levelText->text = std::to_string(level);
  UpdateLook();
}

void UpgradeWorldUIButton::OnEnable() {
  // Catches up with changes missed while disabled, since the listener below hears only later ones.
  UpdateLook();
  ListenWhileEnabled<&UpgradeWorldUIButton::OnVisibleCurrencyUpdate>(
      *this, currency->OnVisibleCurrencyUpdate);
}

void UpgradeWorldUIButton::SetBuyable(bool isBuyable) {
  if (unchangableColor) return;
  image->sprite = isBuyable ? activeSprite : deactiveSprite;
  image->SetColor(isBuyable ? Engine::white : greyed);
}

void UpgradeWorldUIButton::ClickAnimation() {
  // A tap during a pop restarts it from baseScale; otherwise quick taps would each start from an
  // already enlarged button.
  Tweens().Kill(*this);
  GetTransform().SetLocalScale(baseScale);
  Tweens().Scale(GetTransform(), baseScale * popScale, popDuration).SetEase(scaleEase).SetId(*this);
}

}  // namespace Korvalo::Papermint::Upgradables
