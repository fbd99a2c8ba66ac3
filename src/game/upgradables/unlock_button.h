#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Papermint::Upgradables {

/// Stands for a locked thing and sells it, once and for good. Its object needs a Saver.
class UnlockButton : public Engine::Component {
 public:
  std::string GetUnlockedSaveKey() const;

  Engine::Handle<UpgradeWorldUIButton> upgradeWorldUIButton;
  /// Until a price is set, nobody can afford it.
  float unlockAmount = std::numeric_limits<float>::max();
  /// Activated by the unlock; may be none.
  Engine::Handle<Engine::SceneObject> unlockObject;

 protected:
  /// Shows the price and restores a saved unlock, without a charge.
  virtual void Initialize();
  virtual void Onclick() { TryBuy(unlockAmount); }
  /// For a purchase and for a restore alike.
  virtual void Unlock();
  virtual void SetPriceText() { upgradeWorldUIButton->SetPriceText(unlockAmount, 0); }

  bool IsUnlocked() const { return unlocked; }
  void Bind(UpgradeWorldUIButton& priceButton);
  void RestoreUnlock();
  /// Unlocks and then charges, if the thing is locked and the currency covers the price.
  bool TryBuy(float price);

 private:
  static constexpr std::string_view unlockSaveKey = "unlocked";

  CurrencyRef currency;
  bool unlocked = false;
};

}  // namespace Korvalo::Papermint::Upgradables
