/*
 * Sells upgrade steps through rows of the upgrade menu and checks what a row shows, what it
 * charges and when the notification badge is lit. The fixture builds the system and badge in
 * Populate(), then OpenRow() assembles a row by hand around a table. Look() turns the visible
 * state into one string, so a single comparison covers price, values and fill. The display is read
 * after a frame has run, which gives it time to follow a change of currency.
 */
#include "game/menu_screen/menu_upgrade_kinds.h"
#include "game/menu_screen/menu_upgrade_panel.h"
#include "support/publishing_test.h"

namespace Korvalo::Papermint::MenuUpgrades {
namespace {

using ::testing::ElementsAre;

class MenuUpgradeButtonTest : public Testing::PublishingTest {
 protected:
  MenuUpgradeButtonTest() {
    // Entry 0 is the state before any purchase, and the price in entry i is what reaching entry i
    // costs. The first price on offer is therefore 100, and the 7 is not shown.
    table->EarnUpgradeValues = {1, 4, 9};
    table->BuyButtonUpgradePriceValues = {7, 100, 250};
    single->EarnUpgradeValues = {5};
    single->BuyButtonUpgradePriceValues = {7};
    // Launching in this constructor matters: the tables exist by now, and the virtual Populate()
    // resolves to this class, which it would not do from a base constructor.
    Launch();
  }

  void Populate(Engine::SceneObject& root) override {
    auto& system = root.AddChild("Upgrades").Add<MenuUpgradeSystem>();
    system.offlineEarning_UpgradeData = table;
    // With one entry these four have no step left to sell, so the badge depends on offline earning
    // alone.
    system.qualityPaper_UpgradeData = system.sustainableMachines_UpgradeData =
        system.armTweak_UpgradeData = system.betterMachineOil_UpgradeData = single;
    badge = root.AddChild("Badge");
    root.AddChild("Menu").Add<MenuUpgradePanel>().notificationImage = badge;
  }

  template <class Kind>
  Kind& OpenRow(const MenuUpgradeSystem::Table& steps) {
    Engine::SceneObject& object = NewObject();
    auto& buy = object.Add<MenuUpgradeBuyButton>();
    buy.activeBuyButtonValueText = AddLabel(object, "Buy", {}, "", {});
    buy.deactiveBuyButtonValueText = AddLabel(object, "Dear", {}, "", {});
    buy.activeBuyButton = buy.activeBuyButtonValueText->Owner();
    buy.deactiveBuyButton = buy.deactiveBuyButtonValueText->Owner();
    buy.maximumBuyButton = AddLabel(object, "Max", {}, "", {}).Owner();
    auto& bar = object.Add<MenuUpgradeProgressBar>();
    bar.progressBarFillImage = AddImage(object, "Fill", {}, nullptr);
    bar.earnValueText = AddLabel(object, "Now", {}, "", {});
    bar.targetValueText = AddLabel(object, "Next", {}, "", {});
    bar.subString = "$";
    bar.infoString = "+";

    // The row is added while its object is inactive, so that it does not start before its table,
    // button and bar are assigned.
    object.SetActive(false);
    auto& row = object.Add<Kind>();
    row.menuUpgradeButtonData = steps;
    row.buyButton = buy;
    row.progressBar = bar;
    object.SetActive(true);
    return row;
  }

  /// The visible labels by name and text, then the bar's fill.
  static std::string Look(const MenuUpgradeButton& row) {
    std::string look;
    // Labels on inactive objects are skipped, so the name in the string tells which of the three
    // button states is showing.
    for (const Engine::Text* label : row.Owner().GetAllInChildren<Engine::Text>()) {
      look += fmt::format("{}[{}] ", label->Owner().Name(), label->text);
    }
    return look + fmt::format("{:.2f}", row.progressBar->progressBarFillImage->fillAmount);
  }

  const std::shared_ptr<MenuUpgradeButtonData> table = std::make_shared<MenuUpgradeButtonData>();
  const std::shared_ptr<MenuUpgradeButtonData> single = std::make_shared<MenuUpgradeButtonData>();
  Engine::Handle<Engine::SceneObject> badge;
};

TEST_F(MenuUpgradeButtonTest, ARowSellsItsStepsOneByOneAndThenStaysAtItsMaximum) {
  std::vector<float> applied;
  EventManager::RegisterHandler<UpgradeMaxOfflineEarningEvent>(
      *badge, [&](const auto& event) { applied.push_back(event.EarningValue); });
  auto& row = OpenRow<MenuUpgrade_OfflineEarningButton>(table);

  Gold().SetCurrency(99.99, false);
  // One hundredth short of the price: the click must neither charge nor apply anything.
  row._ClickBuyButton();
  RunFrames();
  EXPECT_EQ(Look(row), "Dear[100] Now[$1] Next[+ 3] 0.00");
  EXPECT_FALSE(badge->IsActiveSelf());

  Gold().SetCurrency(100, false);
  RunFrames();
  EXPECT_EQ(Look(row), "Buy[100] Now[$1] Next[+ 3] 0.00");
  EXPECT_TRUE(badge->IsActiveSelf());
  row._ClickBuyButton();
  RunFrames();
  // The next gain is the difference between entries, 9 - 4 = 5, and the fill is one step of three
  // entries.
  EXPECT_EQ(Look(row), "Dear[250] Now[$4] Next[+ 5] 0.33");
  // A row opened later must arrive at the same display from the stored step alone.
  EXPECT_EQ(Look(OpenRow<MenuUpgrade_OfflineEarningButton>(table)), Look(row));

  Gold().AddCurrency(1000, false);
  row._ClickBuyButton();
  // The table is exhausted by the first click, so this one must cost nothing: 1000 - 250 leaves
  // 750, and `applied` gets no third value.
  row._ClickBuyButton();
  RunFrames();
  // At the maximum there is no difference left to show, so the last value itself appears as the
  // gain, and the fill is 1 instead of 2/3.
  EXPECT_EQ(Look(row), "Max[] Now[$9] Next[+ 9] 1.00");
  EXPECT_FALSE(badge->IsActiveSelf());
  EXPECT_EQ(Gold().Currency(), 750);
  EXPECT_THAT(applied, ElementsAre(4, 9));
}

TEST_F(MenuUpgradeButtonTest, AnUpgradeWithOneEntryOpensAtItsMaximum) {
  EXPECT_EQ(Look(OpenRow<MenuUpgrade_ArmTweakButton>(single)), "Max[] Now[$5] Next[+ 5] 1.00");
}

}  // namespace
}  // namespace Korvalo::Papermint::MenuUpgrades
