/*
 * Checks that game tables read from JSON are either refused with an error naming the file and
 * field, or give the values that were authored. Load writes the text to one file and reads it back
 * through the asset library. ExpectRefused wraps Load, adds the band count check for tables that
 * have one, and compares the start of the message.
 */
#include "engine/data/asset_library.h"
#include "game/common/common_data.h"
#include "game/tables/authoring_data.h"
#include "game/tables/bands_manager_upgrade_data.h"
#include "game/tables/menu_upgrade_button_data.h"
#include "game/tables/money_upgrade_datas.h"
#include "game/tables/press_machine_data.h"
#include "game/tables/table_math.h"
#include "support/engine_test.h"

namespace Korvalo::Papermint {
namespace {

using Machines::PressMachineData;
using MenuUpgrades::MenuUpgradeButtonData;
using ::testing::StartsWith;

class TablesTest : public Testing::EngineTest {
 protected:
  template <class Table>
  Engine::AssetRef<Table> Load(std::string_view json) {
    // The same path serves every load, so the previous table has to leave the library before new
    // text under that name can be read.
    App().Assets().UnloadUnused();
    content->Write("table.json", json);
    return App().Assets().Load<Table>("table.json");
  }

  /// For a factory of three bands.
  template <class Table>
  void ExpectRefused(std::string_view json, std::string_view field) {
    const auto load = [&] {
      const auto table = Load<Table>(json);
      // Some tables are wrong only for a given number of bands; for a table type without this
      // check the branch is dropped at compile time.
      if constexpr (requires { table->CheckBandCount(3); }) table->CheckBandCount(3);
    };
    // The colon after the field matters: without it "PressFrequency" would also match an error
    // about "PressFrequency[1]".
    EXPECT_THAT(load, ::testing::ThrowsMessage<Engine::DataError>(
                          StartsWith(fmt::format("table.json: {}: ", field))))
        << json;
  }
};

// Builds a table with one print machine of two values, so two costs match it. Doubled braces are
// how fmt writes a single one.
std::string Press(std::string_view intervals, std::string_view prices, std::string_view costs) {
  return fmt::format(R"({{"PressFrequency": {}, "LevelUpgradeAmounts": {},
      "PrintMachineDatas": [{{"PrintValues": [1, 2], "UpgradeCosts": {}}}]}})",
                     intervals, prices, costs);
}

TEST_F(TablesTest, ABadTableIsRefusedByFileAndField) {
  // 1e39 exceeds the largest float, about 3.4e38. The last row is consistent in itself and is
  // refused because one print machine does not serve three bands.
  const std::pair<std::string, const char*> presses[]{
      {Press("[]", "[]", "[1, 2]"), "PressFrequency"},
      {Press("[2, 0]", "[1, 2]", "[1, 2]"), "PressFrequency[1]"},
      {Press("[2, 1]", "[1, 2, 3]", "[1, 2]"), "LevelUpgradeAmounts"},
      {Press("[2, 1]", "[1, -2]", "[1, 2]"), "LevelUpgradeAmounts[1]"},
      {Press("[2, 1]", "[1, 2]", "[1]"), "PrintMachineDatas[0].UpgradeCosts"},
      {Press("[2, 1]", "[1, 2]", "[1e39, 2]"), "PrintMachineDatas[0].UpgradeCosts[0]"},
      {Press("[2, 1]", "[1, 2]", "[1, 2]"), "PrintMachineDatas"}};
  for (const auto& [json, field] : presses) ExpectRefused<PressMachineData>(json, field);

  // Three bands take two amounts, so a single one is refused, while a zero amount is accepted
  // further down.
  ExpectRefused<BandsManagerUpgradeData>(R"({"upgradeAmounts": [5]})", "upgradeAmounts");
  ExpectRefused<BandsManagerUpgradeData>(R"({"upgradeAmounts": [5, -1]})", "upgradeAmounts[1]");
  ExpectRefused<MoneyUpgradeDatas>(R"({"upgradeDatas": []})", "upgradeDatas");
  ExpectRefused<CommonData>(R"({"MONEY_FLOW_DURATION": 0})", "MONEY_FLOW_DURATION");
  ExpectRefused<MenuUpgradeButtonData>(
      R"({"EarnUpgradeValues": [0, 1], "BuyButtonUpgradePriceValues": [0]})",
      "BuyButtonUpgradePriceValues");

  EXPECT_NO_THROW(
      Load<BandsManagerUpgradeData>(R"({"upgradeAmounts": [0, 5]})")->CheckBandCount(3));
  // The same text that was refused for three bands passes for one.
  EXPECT_NO_THROW(Load<PressMachineData>(Press("[2, 1]", "[1, 2]", "[1, 2]"))->CheckBandCount(1));
}

TEST_F(TablesTest, AnAmountWearsTheSmallestRowThatHoldsItOrElseTheLastAuthored) {
  const auto looks = Load<MoneyUpgradeDatas>(R"({"upgradeDatas": [
      {"amount": 1000, "material": {"color": "#000000"}},
      {"amount": 0, "material": {"color": "#111111"}},
      {"amount": 100, "material": {"color": "#222222"}},
      {"amount": 100, "material": {"color": "#333333"}}]})");
  // 50 takes the first of the two rows for 100, and 101 moves up to 1000. 5000 exceeds every row
  // and gets the last one written, although its amount is only 100.
  const std::pair<float, unsigned> cases[]{
      {0, 0x111111}, {50, 0x222222}, {100, 0x222222}, {101, 0x000000}, {5000, 0x333333}};
  for (const auto& [amount, color] : cases) {
    EXPECT_EQ(looks->GetDataByAmount(amount).material->color, Engine::Rgb(color)) << amount;
  }
}

TEST_F(TablesTest, ThePriceCurvePassesThroughEveryPrice) {
  const auto table = Load<Machines::PrintMachineUpgradeData>(
      R"({"BuyAmount": 5, "upgradeAmountCurve": [[7, 7]], "LevelUpgradeAmounts": [10, 40, 90]})");
  // Replaces the authored key at 7 with one key per price, placed at 0, 1 and 2.
  table->CreateCurveUsingList();
  EXPECT_EQ(table->upgradeAmountCurve.Keys().size(), 3);
  EXPECT_EQ(table->upgradeAmountCurve.Evaluate(1), 40);
}

TEST(DiscountTest, RoundsHalvesToEvenAndIsNeverFree) {
  // The amount taken off is what gets rounded: 1.5 off 15 becomes 2 and leaves 13, while 2.5 off
  // 25 becomes 2 and leaves 23. A full discount on 3 still costs 1, yet a price of 0.5 without a
  // discount is not raised to 1.
  const struct {
    float price, percent, discounted;
  } cases[]{{250, 10, 225}, {15, 10, 13}, {25, 10, 23}, {5, 10, 5}, {3, 100, 1}, {0.5F, 0, 0.5F}};
  for (const auto& each : cases) {
    EXPECT_EQ(DiscountedPrice(each.price, each.percent), each.discounted) << each.price;
  }
}

}  // namespace
}  // namespace Korvalo::Papermint
