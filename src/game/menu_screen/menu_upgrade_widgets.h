#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Korvalo::Papermint::MenuUpgrades {

enum class MenuUpgradeBuyButtonStatusType {
  ActiveBuyButton = 0,
  DeactiveBuyButton = 1,
  MaximumBuyButton = 2,
};

/// The three looks of a row's buy button, of which one shows at a time.
class MenuUpgradeBuyButton final : public Engine::Component {
 public:
  Engine::Handle<Engine::SceneObject> activeBuyButton;
  Engine::Handle<Engine::SceneObject> deactiveBuyButton;
  Engine::Handle<Engine::SceneObject> maximumBuyButton;
  Engine::Handle<Engine::Text> activeBuyButtonValueText;
  Engine::Handle<Engine::Text> deactiveBuyButtonValueText;

  /// The look that stays is left alone, so this may be called every frame and under a finger.
  void ChanceStateBuyButton(MenuUpgradeBuyButtonStatusType statusType);
  void SetBuyValueText(float value);
};

class MenuUpgradeProgressBar final : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> progressBarFillImage;
  Engine::Handle<Engine::Text> earnValueText;
  Engine::Handle<Engine::Text> targetValueText;
  std::string infoString;  // Leads the target value, with a space.
  std::string subString;   // Leads the earn value.

  /// `value` is the bar's fill, from 0 to 1.
  void SetProgress(float value, float targetValue, float earnValue);
};

}  // namespace Korvalo::Papermint::MenuUpgrades
