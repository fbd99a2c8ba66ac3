#pragma once

#include <memory>

#include "framework/flow/currency/currency_system.h"
#include "framework/publishing/bridge/framework_system.h"
#include "support/framework_test.h"
#include "support/scripted_services.h"

namespace Korvalo::Testing {

/// The smallest game, with a currency that starts at 0 and with publishing on scripted services.
class PublishingTest : public FrameworkTest {
 protected:
  PublishingTest() {
    services.adverts = adverts;
    services.remoteConfiguration = remote;
    Restart();
    firstScene = [this](Engine::SceneObject& root) {
      root.AddChild("Currency").Add<CurrencySystem>().currencyScriptables = {MakeGold()};
      root.AddChild("Publishing").Add<Systems::Publishing::FrameworkSystem>();
      Populate(root);
    };
  }

  /// Adds to the first scene of every run, after publishing.
  virtual void Populate(Engine::SceneObject& /*root*/) {}

  static CurrencyData& Gold() { return *CurrencyRef(); }

  const std::shared_ptr<ScriptedAdverts> adverts = std::make_shared<ScriptedAdverts>();
  const std::shared_ptr<ScriptedRemoteConfiguration> remote =
      std::make_shared<ScriptedRemoteConfiguration>();

 private:
  static Engine::AssetRef<CurrencyData> MakeGold() {
    auto common = std::make_shared<Papermint::CommonData>();
    common->START_CURRENCY = 0;
    auto gold = std::make_shared<CurrencyData>();
    gold->key = "GOLD";
    gold->commonData = common;
    return gold;
  }
};

}  // namespace Korvalo::Testing
