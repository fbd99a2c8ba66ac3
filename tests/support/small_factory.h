/*
 * Builds a small factory in a scene from tables that a test can change first. AddSystems puts the
 * currency, bands, machines, menu and camera under one root; AddLevel puts the pools, the hall
 * with its bands and presses, and the two managers under another. Both read the same
 * SmallFactoryTables, so they meet in shared objects such as the CommonData. Objects carry names
 * made from their band and press indexes, for example Press0Arm1Lock, and tests find them by those
 * names. What starts locked is built inactive, with its unlock button hung on an object outside
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/stage/camera.h"
#include "framework/core/constants/korva_constants.h"
#include "framework/core/save/saver.h"
#include "game/bands/band_manager.h"
#include "game/bands/money_roll.h"
#include "game/inputs/world_ui_input_handler.h"
#include "game/machines/machines_manager.h"
#include "game/machines/press_machine.h"
#include "game/machines/slice_machine.h"
#include "game/money_papers/paper_spawner.h"
#include "game/palettes/palettes_manager.h"
#include "game/ui_panels/currency_per_second_panel.h"
#include "game/upgradables/band_unlock_button.h"
#include "game/upgradables/press_machine_unlock_button.h"
#include "game/upgradables/print_machine_unlock_button.h"
#include "game/upgradables/print_machine_upgrade_button.h"
#include "support/core_systems.h"

namespace Korvalo::Papermint {

using Korvalo::Systems::Save::Saver;

/// The tables and templates of a SmallFactory, for a test to change before it is built.
struct SmallFactoryTables {
  // The members below are initialised before this body runs, so it can fill them through their
  // pointers.
  SmallFactoryTables() {
    gold->key = KorvaConstants::CURRENCY_KEY;
    gold->commonData = common;
    // Two amounts for the two bands that get a lock, which is bandCount less the first band.
    bandPrices->upgradeAmounts = {1000, 2000};
    // Three separate materials, so that a test can tell by identity which of them is in use.
    looks->SetUpgradeDatas({{0, NewMaterial()}, {5, NewMaterial()}, {100, NewMaterial()}});
    for (const auto& press : presses) {
      press->PressFrequency = {3, 2, 1};
      press->LevelUpgradeAmounts = {100, 300, 500};
      // Three equal entries, as many as the arms of a press, so the figures do not depend on which
      // arm is bought.
      press->PrintMachineDatas.assign(3, {{10, 20, 30}, {50, 250, 400}});
    }
  }

  static Engine::MaterialRef NewMaterial() { return std::make_shared<Engine::Material>(); }
  // The values also set the length of the price list, so it must be filled before the move empties
  // them. {0, 25, 35} gives three prices of 700 beside those three values.
  static MenuUpgrades::MenuUpgradeSystem::Table NewMenuTable(std::vector<float> values) {
    auto table = std::make_shared<MenuUpgrades::MenuUpgradeButtonData>();
    table->BuyButtonUpgradePriceValues.assign(values.size(), 700);
    table->EarnUpgradeValues = std::move(values);
    return table;
  }

  // One object for the currency, the band system and the money rolls, so a change made through
  // this pointer reaches them all.
  std::shared_ptr<CommonData> common = std::make_shared<CommonData>();
  std::shared_ptr<CurrencyData> gold = std::make_shared<CurrencyData>();
  std::shared_ptr<BandsManagerUpgradeData> bandPrices = std::make_shared<BandsManagerUpgradeData>();
  std::shared_ptr<MoneyUpgradeDatas> looks = std::make_shared<MoneyUpgradeDatas>();
  std::vector<std::shared_ptr<Machines::PressMachineData>> presses{
      std::make_shared<Machines::PressMachineData>(),
      std::make_shared<Machines::PressMachineData>()};
  // AddSystems hands this one table to four upgrades, so a change to it changes all four together.
  MenuUpgrades::MenuUpgradeSystem::Table percentages = NewMenuTable({0, 25, 35});
  MenuUpgrades::MenuUpgradeSystem::Table oil = NewMenuTable({0, 1.9F, 50});
  // The lambda keeps the looks pointer as it is at construction, which is why looks is declared
  // above. Changes made inside that object reach new sheets; another object put into looks does
  // not.
  Engine::TemplateRef sheet = Engine::Template::Of<MoneyPapers::MoneyPaper>(
      "Sheet", [table = looks](MoneyPapers::MoneyPaper& paper) {
        paper.Owner().layer = 7;
        // Very short, so that only a stamp that lands on its tick finds the sheet.
        paper.Owner().Add<Engine::BoxCollider>(Engine::Vec3(1, 0.02F, 0.002F));
        paper.Owner().Add<Engine::MeshRenderer>();
        paper.text = paper.Owner().AddChild("Amount").Add<Engine::WorldText>();
        paper.moneyUpgradeDatas = table;
        // A mesh with no vertices and no indices: the sheet has an edge mesh to refer to, but no
        // geometry.
        paper.edgeMesh = std::make_shared<Engine::Mesh>(std::vector<Engine::Vertex>(),
                                                        std::vector<std::uint32_t>());
      });
  Engine::TemplateRef palette =
      Engine::Template::Of<Palettes::Palette>("Palette", [](Palettes::Palette& made) {
        made.moneyParent = made.Owner().AddChild("Stacks").GetTransform();
      });
  /// New sheets are free unless set, so that the currency moves only when a test means it to.
  float sheetValue = 0;
  int bandCapacity = 8;
};

/// Builds three bands under two presses, all locked but the first band. The price buttons hang in
/// a grid in front of the camera, and are named like those of the real factory.
class SmallFactory {
 public:
  // Also the number of arms on a press and of knives on the slicer, so that one of each belongs to
  // a band. A larger count needs longer tables above, which hold two band prices and three arm
  // entries.
  static constexpr int bandCount = 3;

  // Only a reference is kept, so the tables must live for as long as the factory is used.
  explicit SmallFactory(const SmallFactoryTables& tables) : tables(tables) {}

  void AddSystems(Engine::SceneObject& root) const {
    Testing::AddCoreSystems(root);
    root.AddChild("Currency").Add<CurrencySystem>().currencyScriptables = {tables.gold};
    auto& bands = root.AddChild("Tick").Add<BandSystem>();
    bands.commonData = tables.common;
    bands.moneyBandMaxCapacity = tables.bandCapacity;
    bands.MoneySpawnValue = tables.sheetValue;
    root.AddChild("Counters").Add<MachineSystem>();
    auto& menu = root.AddChild("Menu").Add<MenuUpgrades::MenuUpgradeSystem>();
    // Chained assignment gives both upgrades the same table, not a copy for each.
    menu.offlineEarning_UpgradeData = menu.qualityPaper_UpgradeData = tables.percentages;
    menu.sustainableMachines_UpgradeData = menu.armTweak_UpgradeData = tables.percentages;
    menu.betterMachineOil_UpgradeData = tables.oil;

    Engine::SceneObject& camera = AddAt(root, "Camera", {0, 20, -20});
    camera.tag = "MAINCamera";
    camera.Add<Engine::Camera>();
  }

  /// `wakeOrder` arranges the band manager (B), the machines manager (M) and the hall (H).
  void AddLevel(Engine::SceneObject& root, std::string_view wakeOrder) {
    AddPools(root.AddChild("Pools"));
    // The short names H, B and M are the letters that a wake order is spelt with.
    Engine::SceneObject& hall = root.AddChild("H");
    AddBands(hall, root.AddChild("B").Add<Machines::BandManager>());
    auto& machines = root.AddChild("M").Add<Machines::MachinesManager>();
    for (int i = 0; i < std::ssize(tables.presses); ++i) {
      // The press index is also the index into tables.presses, and this loop keeps it in range.
      machines.unlockDatas.push_back(AddPress(hall, i));
    }
    AddSliceMachine(hall.AddChild("Slicer"));
    hall.Add<Palettes::PalettesManager>().palettesParent = hall.AddChild("Palettes").GetTransform();
    hall.Add<Inputs::WorldUI_InputHandler>();
    auto& panel = hall.Add<UIPanels::CurrencyPerSecondPanel>();
    panel.text = hall.AddChild("Income").Add<Engine::Text>();
    panel.multiplierImage = Hidden(hall.AddChild("Badge"));
    // Each named object goes behind its siblings in turn, so the last letter ends up last. "BMH"
    // leaves the pools in front, followed by B, M and H. The length of 1 is needed because a
    // single char has no terminator.
    for (const char name : wakeOrder) root.FindDescendant({&name, 1})->SetAsLastSibling();
  }

 private:
  // Sets the position with SetPosition, unlike the arms, which are placed relative to their press
  // with SetLocalPosition.
  static Engine::SceneObject& AddAt(Engine::SceneObject& parent, std::string name,
                                    Engine::Vec3 position) {
    Engine::SceneObject& child = parent.AddChild(std::move(name));
    child.GetTransform().SetPosition(position);
    return child;
  }

  // Hands its argument back, as Saved does, so that the two can be nested around the call that
  // makes the object.
  static Engine::SceneObject& Hidden(Engine::SceneObject& object) {
    object.SetActive(false);
    return object;
  }

  // The Saver takes the object's name, so the name must be final by now. Saved objects need
  // different names; the indexes and the endings Lock and Shop see to that.
  static Engine::SceneObject& Saved(Engine::SceneObject& object) {
    object.Add<Saver>(object.Name(), "0");
    return object;
  }

  // Bands 0, 1 and 2 stand at x = 0, 2 and 4. The presses stand at x = 0, so an arm with this
  // local x is in line with its band.
  static float BandX(int band) { return 2 * static_cast<float>(band); }

  template <class Button>
  Button& AddButton(Engine::SceneObject& parent, const std::string& name) {
    const int place = buttonCount++;
    // Five to a row, by whole-number division. Place 7 is column 2 of row 1, which gives x = 2 * 2
    // - 4 = 0 and y = 14 + 2 = 16.
    Engine::SceneObject& object = AddAt(parent, name, {place % 5 * 2 - 4, 14 + place / 5 * 2, 0});
    object.Add<Engine::BoxCollider>(Engine::Vec3(1, 1, 0.1F));
    return object.Add<Button>();
  }

  Upgradables::UpgradeWorldUIButton& AddPriceButton(Engine::SceneObject& parent,
                                                    const std::string& name) {
    auto& button = AddButton<Upgradables::UpgradeWorldUIButton>(parent, name);
    button.priceText = button.Owner().AddChild("Price").Add<Engine::Text>();
    button.levelText = button.Owner().AddChild("Level").Add<Engine::Text>();
    button.image = button.Owner().AddChild("Plate").Add<Engine::Image>();
    // Rises from 0 to 1 at the halfway point and falls back to 0.
    button.scaleEase = {{0, 0}, {0.5F, 1}, {1, 0}};
    return button;
  }

  void AddPools(Engine::SceneObject& pools) const {
    pools.Add<MoneyPapers::MoneyPaperPoolController>().moneyPaperTemplate = tables.sheet;
    pools.Add<Palettes::PalettePoolController>().paletteTemplate = tables.palette;
  }

  void AddBands(Engine::SceneObject& hall, Machines::BandManager& manager) {
    manager.BandsManagerUpgradeData = tables.bandPrices;
    for (int i = 0; i < bandCount; ++i) {
      Machines::Band& band = AddBand(hall, i);
      // The lock hangs on the band before, which is still bands.back() because the new band is
      // appended on the next line. The first band gets no lock and stays active. Band 1 gets a
      // save count of 2, and band 2 gets 3.
      if (i > 0) AddBandLock(*manager.bands.back(), Hidden(band.Owner()), i + 1);
      manager.bands.emplace_back(band);
    }
  }

  Machines::Band& AddBand(Engine::SceneObject& hall, int index) const {
    const std::string name = fmt::format("Band{}", index);
    Engine::SceneObject& band = AddAt(hall, name, {BandX(index), 5, 0});
    auto& path = band.Add<MoneyPapers::Path>();
    // The same two points for every index, unlike the start of the band, which moves with BandX.
    path.transforms = {AddAt(band, "Bend", {0, 6, 50}).GetTransform(),
                       AddAt(band, "End", {-5, 0, 52}).GetTransform()};
    band.AddChild(name + "Spawner").Add<MoneyPapers::PaperSpawner>().path = path;

    auto& roll = band.AddChild(name + "Roll").Add<Machines::MoneyRoll>();
    roll.commonData = tables.common;
    roll.moneyUpgradeDatas = tables.looks;
    roll.meshRenderer = roll.Owner().Add<Engine::MeshRenderer>();
    return band.Add<Machines::Band>();
  }

  void AddBandLock(Machines::Band& previous, Engine::SceneObject& band, int saveCount) {
    // A child of the previous band, so it cannot show while that band is hidden: Band2Lock stays
    // out of sight as long as Band1 is inactive.
    Engine::SceneObject& sign = Saved(previous.Owner().AddChild(band.Name() + "Lock"));
    auto& lock = sign.Add<Upgradables::BandUnlockButton>();
    lock.saveCount = saveCount;
    // The lock refers to both the band it opens and the fence it hides; the fence too belongs to
    // the previous band.
    lock.unlockObject = band;
    lock.hideObject = previous.Owner().AddChild(band.Name() + "Fence");
    lock.upgradeWorldUIButtons = {AddPriceButton(sign, band.Name() + "Unlock")};
    previous.bandUnlockButton = lock;
  }

  static void AddHandle(Machines::StampingMachine& machine) {
    machine.handle = machine.Owner().AddChild("Handle").GetTransform();
    machine.handleUpPos = Engine::worldUp;
  }

  Machines::MachineUnlockData AddPress(Engine::SceneObject& hall, int index) {
    const std::string name = fmt::format("Press{}", index);
    // Press 0 stands at 3 money sizes along the band and press 1 at 5, so neighbours are two sizes
    // apart.
    const float z = static_cast<float>(3 + 2 * index) * KorvaConstants::MONEY_SIZE;
    auto& press = Hidden(Saved(AddAt(hall, name, {0, 6, z}))).Add<Machines::PressMachine>();
    AddHandle(press);
    press.upgradeWorldUIButton = AddPriceButton(press.Owner(), name + "Upgrade");
    // Arms must be made in rising band order, since AddArm takes the last one in the list as the
    // neighbour before it.
    for (int band = 0; band < bandCount; ++band) AddArm(press, band);

    // Hung on the hall and not on the press, because the press is inactive and would hide its own
    // unlock button.
    auto& lock = Saved(hall.AddChild(name + "Lock")).Add<Upgradables::PressMachineUnlockButton>();
    lock.upgradeWorldUIButton = AddPriceButton(lock.Owner(), name + "Unlock");
    return {press, lock, tables.presses[index]};
  }

  void AddArm(Machines::PressMachine& press, int band) {
    const std::string name = fmt::format("{}Arm{}", press.Owner().Name(), band);
    Engine::SceneObject& object = Hidden(Saved(press.Owner().AddChild(name)));
    object.GetTransform().SetLocalPosition({BandX(band), 0, 0});
    object.Add<Engine::MeshRenderer>();
    auto& arm = object.Add<Machines::PrintMachine>();
    arm.armIndex = band;
    arm.text = object.AddChild("Value").Add<Engine::WorldText>();
    arm.particle = object.Add<Engine::ParticleEffect>();
    arm.upgradeParticle = object.Add<Engine::ParticleEffect>();
    // Two distinct materials, so that a test can see which of them the arm wears.
    arm.defaultMaterial = SmallFactoryTables::NewMaterial();
    arm.transparentMaterial = SmallFactoryTables::NewMaterial();
    arm.upgradeAnimationEase = {{0, 0}, {0.5F, 1}, {1, 0}};
    arm.printMachineUpgradeButton = AddArmShop(object);

    // A sibling of the arm, since a child of the hidden arm could not be shown to unlock it. The
    // sign starts hidden as well, even when its press is shown.
    Engine::SceneObject& sign = Hidden(Saved(press.Owner().AddChild(name + "Lock")));
    auto& lock = sign.Add<Upgradables::PrintMachineUnlockButton>();
    lock.upgradeWorldUIButton = AddPriceButton(sign, name + "Unlock");
    // The new arm joins the list only at the end, so back() is the arm of the band before. For
    // band 0 the list is empty and back() must not be called.
    if (band > 0) lock.previousUnlockButton = press.printMachines.back()->printMachineUnlockButton;
    arm.printMachineUnlockButton = lock;
    press.printMachines.emplace_back(arm);
  }

  Upgradables::PrintMachineUpgradeButton& AddArmShop(Engine::SceneObject& arm) {
    // A child of the arm, so it needs both the arm and itself to be active before it shows.
    Engine::SceneObject& sign = Hidden(Saved(arm.AddChild(arm.Name() + "Shop")));
    auto& shop = sign.Add<Upgradables::PrintMachineUpgradeButton>();
    shop.upgradeWorldUIButton = AddPriceButton(sign, arm.Name() + "Upgrade");
    shop.rewardedWorldUIButton =
        AddButton<Upgradables::RewardedWorldUIButton>(sign, arm.Name() + "Rewarded");
    // Hidden apart from its sign, so showing the shop does not by itself bring up the rewarded
    // button.
    shop.rewardedWorldUIButton->Hide();
    return shop;
  }

  static void AddSliceMachine(Engine::SceneObject& object) {
    auto& machine = object.Add<Machines::SliceMachine>();
    AddHandle(machine);
    for (int band = 0; band < bandCount; ++band) {
      // Knives are appended in band order, so the index of a knife in the list is that of its
      // band. They all start inactive.
      Engine::SceneObject& knife = Hidden(object.AddChild(fmt::format("Knife{}", band)));
      machine.sliceKnives.emplace_back(knife.Add<Machines::Slicer>());
    }
  }

  const SmallFactoryTables& tables;
  // Runs on over all the buttons of this factory, so that no two share a place in the grid.
  int buttonCount = 0;
};

}  // namespace Korvalo::Papermint
