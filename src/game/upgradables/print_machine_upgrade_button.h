#pragma once

#include <string_view>
#include <vector>

#include "framework/publishing/bridge/framework_system.h"
#include "game/machines/print_machine.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Papermint::Upgradables {

/// Sells an arm's next level: for currency or, when that runs short after an upgrade, for a
/// rewarded video. At the last level it deactivates its object, which needs a Saver.
class PrintMachineUpgradeButton final : public Engine::Component {
 public:
  /// Entry i of `costs` is the price of reaching level i. Applies the saved level to the arm.
  void SetUpgradeData(std::vector<float> costs, Machines::PrintMachine& arm);
  /// Whether there is a next level that the player can afford.
  bool IsUpgradable() const;

  Engine::Handle<UpgradeWorldUIButton> upgradeWorldUIButton;
  Engine::Handle<RewardedWorldUIButton> rewardedWorldUIButton;

 private:
  static constexpr std::string_view upgradeSaveKey = "UpgradeIndexSaveKey";

  void OnEnable() override;

  void OnSustainableMachinesUpgradeEvent(const MenuUpgrades::SustainableMachinesUpgradeEvent&) {
    LoadUpgradeData(false);
  }
  void OnVisibleCurrencyUpdate(double delta, bool isAnimated);
  void OnClick();
  void OnRewardedClick();

  bool HasNextLevel() const { return currentUpgradeLevel + 1 < std::ssize(upgradeCosts); }
  float GetDecreasedUpgradeCost(int index) const;
  void LoadUpgradeData(bool withAnimation);
  void ShowNextCost();
  void UpgradeLevel(bool currencySpend);
  void UpgradeWithRewarded() { UpgradeLevel(false); }
  /// Also calls off an offer that is still to come.
  void ShowBuyButton();
  void ShowRewardedButton();
  void Deactivate();
  Engine::Routine CR_CheckRewardedButtonAvailable();

  int currentUpgradeLevel = 0;
  std::vector<float> upgradeCosts;
  Engine::Handle<Machines::PrintMachine> printMachine;
  CurrencyRef currency;
  SystemRef<MenuUpgrades::MenuUpgradeSystem> menuUpgradeSystem;
  SystemRef<Korvalo::Systems::Publishing::FrameworkSystem> frameworkSystem;
  Engine::RoutineHandle rewardedRoutine;
};

}  // namespace Korvalo::Papermint::Upgradables
