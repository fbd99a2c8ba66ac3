#pragma once

#include <cstddef>

#include "framework/flow/currency/currency_system.h"
#include "game/menu_screen/menu_upgrade_widgets.h"
#include "game/menu_upgrades/menu_upgrade_system.h"

namespace Korvalo::Papermint::MenuUpgrades {

/// One row of the menu: it shows an upgrade's step and sells the next. Its kinds say which upgrade
/// that is and what a purchase does.
class MenuUpgradeButton : public Engine::Component {
 public:
  Engine::AssetRef<const MenuUpgradeButtonData> menuUpgradeButtonData;
  Engine::Handle<MenuUpgradeBuyButton> buyButton;
  Engine::Handle<MenuUpgradeProgressBar> progressBar;

  bool HasNextStep() const;
  /// The price of the next step; 0 at the last.
  float GetBuyButtonValue() const;
  /// The upgrade's effect at the current step.
  float GetEarnUpgradeButtonValue() const;

  void _ClickBuyButton();
  /// Applies the step that has just been bought.
  virtual void SendActionEvent() {}

 protected:
  MenuUpgradeSystem& Upgrades() const { return *menuUpgradeSystem; }

 private:
  void OnEnable() override;
  void OnFrame() override;

  virtual int GetButtonIndex() const { return 0; }
  virtual void IncreaseButtonIndex() {}

  std::size_t Step() const { return static_cast<std::size_t>(GetButtonIndex()); }
  bool CanAfford() const;
  void CheckButton();
  void EnableButton();
  void DisableButton();
  void MaximumValueDeactiveButton();
  void SetBuyButtonValue();
  void SetProgressBar();

  bool maximumUpdateButton = false;
  CurrencyRef gold;
  SystemRef<MenuUpgradeSystem> menuUpgradeSystem;
};

}  // namespace Korvalo::Papermint::MenuUpgrades
