/*
 * Builds the pop-up that sells five upgrades, one to a row. BuildMenu frames the card and calls
 * AddUpgrade for each upgrade, which places the row, draws its description, adds the upgrade's own
 * button component and hands that the table, the progress bar and the buy button. A row's place
 * comes from how many rows the list already holds, so the order of the calls is the order on
 * screen. The card and each row also leave a portrait and a landscape place in the
 * LandscapeLayouts on the pop-up's object.
 */
#include "content/screens/menu_pop_up.h"

#include "game/menu_screen/menu_upgrade_kinds.h"
#include "game/menu_screen/menu_upgrade_panel.h"

namespace Korvalo::Content::Screens {
namespace {

using namespace Papermint::MenuUpgrades;
using Engine::TextAlign;

constexpr Engine::Vec2 rowSize{484, 114};
constexpr float rowPitch = 120;
constexpr float lineWidth = 264;
constexpr float listTop = 47;  // Below the card's top edge, clear of its ribbon.
// Five rows end at 47 + 4 * 120 + 114 = 641, which leaves 21 below them. Another upgrade needs 120
// more height here, and the 5 in landscapeCard has to grow with it.
constexpr Engine::Vec2 portraitCard{516, 662};
// In a window wider than it is tall, the rows stand in two columns, which leave the card low
// enough for the window's height, wherever the window is wide enough for that card.
constexpr int rowsInAColumn = 3;
constexpr float columnPitch = rowSize.x + 16;
// That is 516 + 500 = 1016 wide and 662 - 2 * 120 = 422 high, so the margins around the rows stay
// as they are in portrait.
constexpr Engine::Vec2 landscapeCard{portraitCard.x + columnPitch,
                                     portraitCard.y - (5 - rowsInAColumn) * rowPitch};

struct Upgrade {
  std::string buttonName;
  std::string title;
  std::string effect;
  // Before and after the present value.
  std::string lead;
  std::string unit;
  Engine::SpriteRef icon;
  FactoryAssets::MenuUpgradeTable table;
};

/// A line of the column between a row's icon and its button.
Layout Line(float depth, float height) {
  return Layout::At(Anchor::topLeft, {226, -depth}, {lineWidth, height});
}

MenuUpgradeProgressBar& AddProgress(Engine::SceneObject& row, const WidgetKit& kit,
                                    const Upgrade& upgrade) {
  auto& trough = kit.AddPanel(row, "Progress", Line(89, 30), Colors::mist, 10);
  auto& bar = trough.Add<MenuUpgradeProgressBar>();
  bar.progressBarFillImage =
      kit.AddPanel(trough, "Fill", Layout::Stretched(), Colors::mint, 10).Require<Engine::Image>();
  bar.progressBarFillImage->fill = Engine::FillMethod::Horizontal;

  // The bar puts nothing after its value, so the unit is a label that the value runs up to.
  const float seam = upgrade.unit.empty() ? 166 : 122;
  bar.subString = upgrade.lead;
  // The trough is 264 wide and the right inset is 264 - seam, so the value ends at the seam, 122
  // or 166, and the unit starts 1 past it. Without a unit the seam moves right, which brings the
  // lone value nearer the middle.
  bar.earnValueText =
      Engine::AddLabel(trough, "Value", Layout::Stretched({8, 0, lineWidth - seam, 0}), "",
                       DarkText(18, TextAlign::Right));
  Engine::AddLabel(trough, "Unit", Layout::Stretched({seam + 1, 0, 8, 0}), upgrade.unit,
                   DarkText(18, TextAlign::Left));

  bar.infoString = "Next +";
  // The gain stands in the row, not in the trough. It takes up 6 to 30 below the row's top, and
  // the buy button starts at 114 - 44 - 38 = 32.
  bar.targetValueText = Engine::AddLabel(
      row, "Gain", Layout::At(Anchor::topRight, {-63, -18}, {110, 24}), "", DarkText(16));
  return bar;
}

Engine::Text& AddPrice(Engine::SceneObject& look, const WidgetKit& kit, Engine::Color color) {
  auto& face = kit.AddKey(look, color);
  AddIcon(face, kit.art.coin, 26, Anchor::left, {22, 0});
  return Engine::AddLabel(face, "Price", Layout::Stretched({37, 0, 9, 0}), "", DarkText(22));
}

/// It reaches over the gain, which means nothing at the last step.
Engine::SceneObject& AddMaximumLook(Engine::SceneObject& button, const WidgetKit& kit) {
  // The negative insets reach 1 past the button on both sides and 26 above it, so the top comes to
  // 32 - 26 = 6 below the row's top, just where the gain begins.
  auto& look =
      kit.AddPanel(button, "Maximum", Layout::Stretched({-1, 0, -1, -26}), Colors::sand, 16);
  AddIcon(look, kit.art.trophy, 52, Anchor::top, {0, -38});
  Engine::AddLabel(look, "Caption", Layout::At(Anchor::bottom, {0, 21}, {90, 28}), "MAX",
                   DarkText(22));
  return look;
}

MenuUpgradeBuyButton& AddBuyButton(MenuUpgradeButton& row, const WidgetKit& kit, std::string name) {
  auto& button = kit.AddBareButton(row.Owner(), std::move(name),
                                   Layout::At(Anchor::bottomRight, {-63, 44}, {110, 76}));
  OnClick<&MenuUpgradeButton::_ClickBuyButton>(button, row);

  auto& looks = button.Owner().Add<MenuUpgradeBuyButton>();
  // All three looks are built in the same button and none is hidden here; the component gets each
  // of them.
  looks.activeBuyButton = AddGroup(button.Owner(), "Affordable");
  looks.activeBuyButtonValueText = AddPrice(*looks.activeBuyButton, kit, Colors::mint);
  looks.deactiveBuyButton = AddGroup(button.Owner(), "TooDear");
  looks.deactiveBuyButtonValueText = AddPrice(*looks.deactiveBuyButton, kit, Colors::mist);
  looks.maximumBuyButton = AddMaximumLook(button.Owner(), kit);
  return looks;
}

void AddDescription(Engine::SceneObject& row, const WidgetKit& kit, const Upgrade& upgrade) {
  AddIcon(
      kit.AddPanel(row, "Tile", Layout::At(Anchor::left, {46, 0}, {76, 98}), Colors::paleMint, 14),
      upgrade.icon, 64);
  Engine::AddLabel(row, "Name", Line(24, 30), upgrade.title, DarkText(23, TextAlign::Left));
  Engine::AddLabel(row, "Effect", Line(54, 24), upgrade.effect,
                   {.size = 17, .color = Colors::slate, .align = TextAlign::Left});
}

/// The place of the row with that index in one column, or in two.
Layout RowPlace(int index, bool inColumns) {
  // With index 3 in two columns, column is 1 and row is 0, so x is 0.5 * 500 = 250 and depth is
  // 57. In one column the same index gives row 3, x 0 and depth 57 + 360 = 417.
  const int column = inColumns ? index / rowsInAColumn : 0;
  const int row = index - column * rowsInAColumn;
  const float x = inColumns ? (static_cast<float>(column) - 0.5F) * columnPitch : 0;
  const float depth = rowSize.y / 2 + rowPitch * static_cast<float>(row);
  return Layout::At(Anchor::top, {x, -depth}, rowSize);
}

template <class Kind>
void AddUpgrade(Engine::SceneObject& list, const WidgetKit& kit, const Upgrade& upgrade,
                LandscapeLayouts& layouts) {
  // Read before AddRow, which adds a child to the list; afterwards the index would be one too
  // high.
  const int index = static_cast<int>(list.Children().size());
  auto& panel = kit.AddRow(list, upgrade.title, RowPlace(index, false));
  layouts.places.push_back(
      {panel.Require<Engine::RectTransform>(), RowPlace(index, false), RowPlace(index, true)});
  AddDescription(panel, kit, upgrade);

  MenuUpgradeButton& row = panel.Add<Kind>();
  row.menuUpgradeButtonData = upgrade.table;
  row.progressBar = AddProgress(panel, kit, upgrade);
  // Comes after AddProgress, because the maximum look has to be drawn over the gain that
  // AddProgress puts in the same row.
  row.buyButton = AddBuyButton(row, kit, upgrade.buttonName);
}

void BuildMenu(MenuUpgradePopUp& popUp, const WidgetKit& kit, const FactoryAssets& factory) {
  auto& card = kit.FramePopUp(popUp.Owner(), portraitCard, "Upgrades");
  kit.AddCloseMark(card);
  auto& list = AddGroup(card, "Rows", Layout::Stretched({0, 0, 0, listTop}));
  auto& layouts = popUp.Owner().Add<LandscapeLayouts>();
  // Both places reuse the anchor and position that FramePopUp gave the card, so only its size
  // changes.
  auto& cardRect = card.Require<Engine::RectTransform>();
  // The rows follow the card into two columns only where that card fits the window.
  layouts.places.push_back(
      {.rect = cardRect,
       .portrait = Layout::At(cardRect.AnchorMin(), cardRect.AnchoredPosition(), portraitCard),
       .landscape = Layout::At(cardRect.AnchorMin(), cardRect.AnchoredPosition(), landscapeCard),
       .keptInside = true});
  AddUpgrade<MenuUpgrade_OfflineEarningButton>(
      list, kit,
      {"BuyOfflineEarning", "Offline Earning", "Paid for 4 hours away", "", " s of income",
       kit.art.offline, factory.offlineEarning},
      layouts);
  AddUpgrade<MenuUpgrade_QualityPaperButton>(
      list, kit,
      {"BuyQualityPaper", "Quality Paper", "New sheets are worth more", "$", " a sheet",
       kit.art.paper, factory.qualityPaper},
      layouts);
  AddUpgrade<MenuUpgrade_SustainableMachinesButton>(
      list, kit,
      {"BuySustainableMachines", "Sustainable Machines", "Print arms cost less", "", "% off",
       kit.art.leaf, factory.sustainableMachines},
      layouts);
  AddUpgrade<MenuUpgrade_ArmTweakButton>(list, kit,
                                         {"BuyArmTweak", "Arm Tweak", "Every stamp prints more", "",
                                          "% more", kit.art.stamp, factory.armTweak},
                                         layouts);
  AddUpgrade<MenuUpgrade_BetterMachineOilButton>(
      list, kit,
      {"BuyBetterMachineOil", "Better Machine Oil", "Presses stamp more often", "Grade ", "",
       kit.art.oil, factory.betterMachineOil},
      layouts);
}

}  // namespace

Engine::TemplateRef MenuPopUpTemplate(const WidgetKit& kit, const FactoryAssets& factory) {
  // The builder needs the factory's tables as well as the kit. It captures both by copy, so it
  // does not hold on to the references passed to this function.
  return Engine::Template::Of<MenuUpgradePopUp>(
      "MenuUpgradePopUp",
      [kit, factory](MenuUpgradePopUp& popUp) { BuildMenu(popUp, kit, factory); });
}

}  // namespace Korvalo::Content::Screens
