#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "framework/flow/currency/currency_system.h"
#include "game/inputs/clickable.h"

namespace Korvalo::Papermint::Upgradables {

/// A button that floats by a machine. It buys nothing itself: its owner sets the action.
class WorldUIButton : public Engine::Component, public Inputs::IClickable {
 public:
  void Click() override;
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }
  bool IsShown() const { return Owner().IsActiveSelf(); }
  const Engine::Text* PriceText() const override { return priceText.Get(); }

  /// May be empty.
  std::function<void()> clickAction;
  /// The price, or the word that stands for it on a badge that offers a level for a video.
  Engine::Handle<Engine::Text> priceText;
  /// For feedback. It comes before the action, which may hide the button.
  Engine::CallbackList<> clicked;
};

/// Offers a level for a rewarded video.
class RewardedWorldUIButton final : public WorldUIButton {};

/// Shows a price and a level, is greyed while the player cannot pay, and pops when tapped.
class UpgradeWorldUIButton final : public WorldUIButton {
 public:
  void Click() override;
  void SetPriceText(float newPrice, int level);
  float Price() const { return price; }

  Engine::Handle<Engine::Text> levelText;
  Engine::Handle<Engine::Image> image;
  /// Keeps the authored look, whatever the currency.
  bool unchangableColor = false;
  Engine::SpriteRef activeSprite;
  Engine::SpriteRef deactiveSprite;
  /// Shapes the pop; it should end at 0.
  Engine::Curve scaleEase;

 private:
  void OnWake() override { baseScale = GetTransform().LocalScale(); }
  void OnEnable() override;

  void OnVisibleCurrencyUpdate(double /*delta*/, bool /*isAnimated*/) { UpdateLook(); }

  void UpdateLook() { SetBuyable(currency->Covers(price)); }
  void SetBuyable(bool isBuyable);
  void ClickAnimation();

  float price = 0;
  CurrencyRef currency;
  Engine::Vec3 baseScale{1};
};

}  // namespace Korvalo::Papermint::Upgradables
