/*
 * Checks a currency's arithmetic, its storage and whom it tells about a change. The amount lives
 * in the save system under a key that ends in the currency's own, and the shared starting amount
 * stands in until something is stored. Changes without a sender reach the visible-update
 * listeners, recorded here in deltas, while those with a sender go to the flow function.
 */
#include <limits>

#include "engine/serializer/serializer.h"
#include "framework/flow/currency/currency_system.h"
#include "support/engine_test.h"

namespace Korvalo::Systems::Currency {
namespace {

using ::testing::ElementsAre;

class CurrencyTest : public Testing::EngineTest {
 protected:
  CurrencyTest() {
    gold->key = "GOLD";
    gold->commonData = common;
    gold->OnVisibleCurrencyUpdate.Add(*gold, [&](double delta, bool) { deltas.push_back(delta); });
  }

  const std::shared_ptr<Papermint::CommonData> common = std::make_shared<Papermint::CommonData>();
  const std::shared_ptr<CurrencyData> gold = std::make_shared<CurrencyData>();
  SystemRef<Save::SaveSystem> save;
  std::vector<double> deltas;
};

TEST_F(CurrencyTest, TheStartingAmountHoldsUntilTheFirstChange) {
  EXPECT_EQ(gold->Currency(), 200);
  // Nothing is stored yet, so the new starting amount still counts: 50 + 10 = 60 is the first
  // amount to be stored.
  common->START_CURRENCY = 50;
  EXPECT_EQ(gold->AddCurrency(10, false), 60);
  common->START_CURRENCY = 999;
  EXPECT_EQ(gold->Currency(), 60);
  EXPECT_EQ(save->Get("Korva.Currency.GOLD", 0.0), 60);
}

TEST_F(CurrencyTest, OverspendingStoresZeroButReportsTheWholeChange) {
  EXPECT_EQ(gold->AddCurrency(-300, false), 0);
  EXPECT_EQ(gold->SetCurrency(-5, false), 0);
  // The listeners hear the change asked for, not the 200 that could be taken.
  EXPECT_THAT(deltas, ElementsAre(-300, -5));
}

TEST_F(CurrencyTest, TheAmountStaysFinite) {
  using Limits = std::numeric_limits<double>;
  // A NaN change counts as 0. An infinite one stops at the largest double, where a further credit
  // changes nothing.
  EXPECT_EQ(gold->AddCurrency(Limits::quiet_NaN(), false), 200);
  EXPECT_EQ(gold->AddCurrency(Limits::infinity(), false), Limits::max());
  EXPECT_EQ(gold->AddCurrency(Limits::max(), false), Limits::max());
  EXPECT_THAT(deltas, ElementsAre(0, Limits::max(), 0));

  // A NaN found in the save counts as 0 and not as the starting amount, so the result is 5 rather
  // than 205.
  save->Set("Korva.Currency.GOLD", Limits::quiet_NaN());
  EXPECT_EQ(gold->AddCurrency(5, false), 5);
}

TEST_F(CurrencyTest, TheAmountIsTheSavesAgainOnceTheSaveIsReadAnew) {
  gold->AddCurrency(5, false);
  data->files["Save.dat"] =
      Engine::Serialize({{{"Korva.Currency.GOLD", 70.0}}, 1}, Engine::DataFormat::JSON);
  // The 205 from before the read must not survive it.
  save->Read();
  EXPECT_EQ(gold->Currency(), 70);
  EXPECT_EQ(gold->AddCurrency(1, false), 71);
  EXPECT_EQ(save->Get("Korva.Currency.GOLD", 0.0), 71);
}

TEST_F(CurrencyTest, AChangeWithASenderGoesToTheFlowAlone) {
  int completions = 0;
  // With no flow set the amount still changes, but the callback does not run.
  EXPECT_EQ(gold->AddCurrency(50, {1, 2, 3}, [&] { ++completions; }), 250);
  EXPECT_EQ(completions, 0);

  // The flow decides when the change is complete, so it has to call onComplete itself.
  gold->OnCurrencyUpdateFlow = [](double delta, Engine::Vec3 sender, const auto& onComplete) {
    EXPECT_EQ(delta, 25);
    EXPECT_EQ(sender, Engine::Vec3(1, 2, 3));
    onComplete();
  };
  EXPECT_EQ(gold->AddCurrency(25, {1, 2, 3}, [&] { ++completions; }), 275);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(deltas.empty());
}

TEST_F(CurrencyTest, TheFirstCurrencyOfExactlyThatKeyIsFound) {
  EXPECT_THROW(*CurrencyRef(), Engine::MissingReference);

  const auto twin = std::make_shared<CurrencyData>();
  twin->key = "GOLD";
  const SystemRef<CurrencySystem> system;
  system->currencyScriptables = {gold, twin};
  // Both entries match, and gold wins by standing first in the list.
  EXPECT_EQ(&*CurrencyRef(), gold.get());
  // Keys are compared with regard to case.
  EXPECT_EQ(system->GetCurrency("gold"), nullptr);
}

}  // namespace
}  // namespace Korvalo::Systems::Currency
