#include "content/screens/hud.h"

#include "content/screens/offer_buttons.h"
#include "framework/flow/currency_panel/currency_panel_handler.h"
#include "framework/ui/settings/settings_panel.h"
#include "framework/ui/widgets/level_widgets.h"
#include "game/menu_screen/menu_upgrade_panel.h"
#include "game/ui_panels/currency_per_second_panel.h"

namespace Korvalo::Content::Screens {
namespace {

constexpr float leftMargin = 150;  // From the left edge, clear of the game's badge in its corner.
// Of the middles of the offers above the banner: the bar stands 12 above it, and they 45 above its
// foot.
constexpr float offersHeight = 12 + 45;

Engine::SceneObject& AddMoney(Engine::SceneObject& area, const WidgetKit& kit,
                              Engine::AssetRef<CurrencyData> gold) {
  auto& pill =
      kit.AddPill(area, "Money", Layout::At(Anchor::top, {0, -50}, {264, 68}), Colors::ink);
  auto& panel = pill.Add<Systems::Currency::CurrencyPanelHandler>();
  panel.currencyData = std::move(gold);
  panel.currencyImage = AddIcon(pill, kit.art.coin, 60, Anchor::left, {35, 0});
  panel.currencyText =
      Engine::AddLabel(pill, "Amount", Layout::Stretched({70, 4, 26, 4}), "", LightText(40));
  StopTouches(pill);
  return pill;
}

Engine::SceneObject& AddBoostBadge(Engine::SceneObject& income, const WidgetKit& kit) {
  auto& badge =
      kit.AddPill(income, "Boost", Layout::At(Anchor::right, {42, -5}, {104, 34}), Colors::ink);
  kit.AddPanel(badge, "Face", Layout::Stretched(3), Colors::gold, 14);
  Engine::AddLabel(badge, "Caption", Layout::Stretched({10, 0, 10, 0}), "BOOST", DarkText(19));
  badge.GetTransform().SetLocalEulerAngles({0, 0, 6});
  StopTouches(badge);
  badge.SetActive(false);
  return badge;
}

Engine::SceneObject& AddIncome(Engine::SceneObject& area, const WidgetKit& kit) {
  auto& tab =
      kit.AddPanel(area, "Income", Layout::At(Anchor::top, {0, -92}, {176, 60}), Colors::ink, 20);
  kit.AddPanel(tab, "Face", Layout::Stretched(3), Colors::deepMint, 17);
  auto& panel = tab.Add<Papermint::UIPanels::CurrencyPerSecondPanel>();
  panel.text = Engine::AddLabel(tab, "Rate", Layout::Stretched({14, 3, 14, 22}), "", LightText(23));
  panel.multiplierImage = AddBoostBadge(tab, kit);
  StopTouches(tab);
  return tab;
}

Engine::SceneObject& AddSettingsButton(Engine::SceneObject& area, const WidgetKit& kit) {
  auto& button =
      kit.AddBareButton(area, "SettingsButton", Layout::At(Anchor::topRight, {-52, -52}, {76, 76}));
  AddIcon(kit.AddKey(button.Owner(), Colors::cream), kit.art.settings, 50);
  OnClick<&Settings::SettingsPanel::_OpenSettingsPopUp>(
      button, button.Owner().Add<Settings::SettingsPanel>());
  return button.Owner();
}

Engine::SceneObject& AddMenuBadge(Engine::SceneObject& button, const WidgetKit& kit) {
  auto& badge =
      kit.AddPill(button, "Badge", Layout::At(Anchor::topRight, {-10, -6}, {40, 40}), Colors::ink);
  kit.AddPanel(badge, "Face", Layout::Stretched(3), Colors::deepCoral, 17);
  Engine::AddLabel(badge, "Mark", Layout::Stretched(), "!", LightText(26));
  badge.SetActive(false);
  return badge;
}

void AddMenuButton(Engine::SceneObject& bar, const WidgetKit& kit) {
  using Papermint::MenuUpgrades::MenuUpgradePanel;
  auto& button =
      kit.AddBareButton(bar, "MenuButton", Layout::At(Anchor::bottom, {0, 51}, {164, 102}));
  auto& face = kit.AddKey(button.Owner(), Colors::cream);
  AddIcon(face, kit.art.upgrades, 56, Anchor::top, {0, -36});
  Engine::AddLabel(face, "Caption", Layout::At(Anchor::bottom, {0, 19}, {140, 30}), "Upgrades",
                   DarkText(22));

  auto& panel = button.Owner().Add<MenuUpgradePanel>();
  panel.notificationImage = AddMenuBadge(button.Owner(), kit);
  OnClick<&MenuUpgradePanel::_MenuUpgradePopUp>(button, panel);
}

Engine::SceneObject& AddBottomBar(Engine::SceneObject& area) {
  Engine::SceneObject& bar = AddGroup(area, "BottomBar");
  PlaceAboveBanner(bar, {0, 63}, {512, 102});
  return bar;
}

/// Where the rectangle was placed, which is its place in a window held upright.
Layout PlacedLayout(const Engine::RectTransform& rect) {
  return Layout::At(rect.AnchorMin(), rect.AnchoredPosition(), rect.SizeDelta());
}

/// In landscape the settings stand at the left end of the bottom bar, level with the offers, so
/// that no button stands at the top, where the tags of the line pass as it is panned.
void AddLandscapeSettings(LandscapeLayouts& shaper, Engine::SceneObject& settings) {
  constexpr float gap = 12;  // From the bar, about as far as its buttons stand apart.
  auto& rect = settings.Require<Engine::RectTransform>();
  const Layout portrait = PlacedLayout(rect);
  Engine::Component& follower = PlaceAboveBanner(settings, {}, rect.SizeDelta());
  follower.SetEnabled(false);
  const Engine::Vec2 place(leftMargin - gap - rect.SizeDelta().x / 2, offersHeight);
  shaper.places.push_back(
      {rect, portrait, Layout::At(Anchor::bottomLeft, place, portrait.sizeDelta), follower});
}

/// Returns its safe area.
Engine::SceneObject& AddHudCanvas(Engine::SceneObject& parent, std::string name, Depth depth) {
  Engine::SceneObject& canvas = parent.AddChild(std::move(name));
  MakeCanvas(canvas, depth);
  canvas.Add<UI::NonMainSceneCanvas>();
  return AddSafeArea(canvas);
}

}  // namespace

void AddHud(Engine::SceneObject& parent, const WidgetKit& kit,
            Engine::AssetRef<CurrencyData> gold) {
  // Over the pop-ups' shade, since the player shops in one of them.
  Engine::SceneObject& counters = AddHudCanvas(parent, "Counters", Depth::Counters);
  // First, so that it hangs from under the money.
  Engine::SceneObject& income = AddIncome(counters, kit);
  Engine::SceneObject& money = AddMoney(counters, kit, std::move(gold));

  Engine::SceneObject& buttons = AddHudCanvas(parent, "Buttons", Depth::Hud);
  Engine::SceneObject& settings = AddSettingsButton(buttons, kit);
  Engine::SceneObject& bar = AddBottomBar(buttons);
  AddOfferButtons(bar, kit);
  AddMenuButton(bar, kit);

  // In a window wider than it is tall, the bars stand in the corners on the left, over the lawn,
  // and leave the whole height to the bands.
  auto& shaper = buttons.Add<LandscapeLayouts>();
  // From the top and bottom middle to the left corners, by the same height.
  const auto moveLeft = [&](Engine::SceneObject& object, Engine::Vec2 corner) {
    auto& rect = object.Require<Engine::RectTransform>();
    const Layout portrait = PlacedLayout(rect);
    const Engine::Vec2 shift(rect.SizeDelta().x / 2 + leftMargin, 0);
    shaper.places.push_back(
        {rect, portrait, Layout::At(corner, portrait.position + shift, rect.SizeDelta())});
  };
  moveLeft(money, Anchor::topLeft);
  moveLeft(income, Anchor::topLeft);
  // Its height is the banner's, which its follower keeps.
  moveLeft(bar, Anchor::bottomLeft);
  AddLandscapeSettings(shaper, settings);
}

}  // namespace Korvalo::Content::Screens
