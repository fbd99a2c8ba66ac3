/*
 * Plays a small factory through its purchases and checks the charge, the events, what is shown and
 * the resulting values. Buttons are found by names that carry the press, arm or band index, and
 * they have to be bought in an order that puts each on offer: a press before its arms, a band
 * before the arm that works on it. Relaunch starts the factory again, which several tests use to
 * check what the saves bring back, also after the tables were changed.
 */
#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

using ::testing::ElementsAre;
using Testing::EventSpy;
using ::testing::FieldsAre;

class BuyingTest : public SmallFactoryTest {
 protected:
  /// Without sheets nothing is earned, so the currency shows the charges alone.
  void StopProduction() {
    // Includes the spawners of bands that are still closed, since they would otherwise begin to
    // earn once a test buys the band.
    for (auto* spawner : level->Root().GetAllInChildren<MoneyPapers::PaperSpawner>(
             Engine::Search::IncludeInactive)) {
      spawner->SetEnabled(false);
    }
  }

  std::vector<std::string> ShownButtons() {
    std::vector<std::string> shown;
    for (const auto* button : App().Scenes().FindAll<Upgradables::UpgradeWorldUIButton>()) {
      shown.push_back(fmt::format("{} {}", button->Owner().Name(), button->Price()));
    }
    // Sorted so that the expected list does not depend on the order in which the buttons are
    // found.
    std::ranges::sort(shown);
    return shown;
  }
};

// Gives the type, the machine index and the arm index, such as "1 1 0" for arm 0 of press 1; -1
// stands for no arm.
std::string Describe(const auto& event) {
  return fmt::format("{} {} {}", static_cast<int>(event.MachineType), event.machineIndex,
                     event.armIndex);
}

TEST_F(BuyingTest, EveryPurchaseNeedsItsPriceAndIsChargedOnce) {
  Launch();
  StopProduction();
  const EventSpy<UnlockMachineEvent> unlocks;
  const EventSpy<UpgradeMachineEvent> upgrades;
  const EventSpy<UnlockPressMachineEvent> presses;

  // Band1Unlock has to precede Press1Arm1Unlock, because arm 1 is not on offer until its band is
  // open.
  const std::pair<const char*, double> purchases[]{
      {"Press1Unlock", 100},    {"Press1Arm0Unlock", 50},   {"Band1Unlock", 1000},
      {"Press1Arm1Unlock", 50}, {"Press1Arm1Upgrade", 250}, {"Press1Upgrade", 300}};
  for (const auto& [name, price] : purchases) {
    SCOPED_TRACE(name);
    const Engine::Image& plate = *Get<Upgradables::UpgradeWorldUIButton>(name).image;
    // Half a unit short: the click must charge nothing, and the plate is tinted.
    SetMoney(price - 0.5);
    Click(name);
    EXPECT_EQ(Money(), price - 0.5);
    EXPECT_LT(plate.color.r, 1);

    SetMoney(price);
    // The exact price is enough, and the plate follows the money without a frame being run.
    EXPECT_EQ(plate.color, Engine::white);
    // With three prices in hand, a double charge would leave one price instead of two and so be
    // noticed.
    SetMoney(3 * price);
    Click(name);
    EXPECT_EQ(Money(), 2 * price);
  }

  std::vector<std::string> announced;
  for (const auto& event : unlocks.events) announced.push_back(Describe(event));
  for (const auto& event : upgrades.events) {
    announced.push_back(fmt::format("{} to {}", Describe(event), event.upgradeLevel));
  }
  // Unlocks come first because they were gathered by their own spy. "2 1 -1" is the band, and "1 1
  // 1 to 1" is arm 1 of press 1 reaching its first upgrade.
  EXPECT_THAT(announced,
              ElementsAre("0 1 -1", "1 1 0", "2 1 -1", "1 1 1", "1 1 1 to 1", "0 1 -1 to 1"));
  ASSERT_EQ(presses.events.size(), 1);
  EXPECT_EQ(presses.events[0].OpenMachineCount, 1);
}

TEST_F(BuyingTest, AnArmIsChargedTheDiscountedPriceThatItsTagShows) {
  Launch();
  StopProduction();
  System<MenuUpgrades::MenuUpgradeSystem>().IncreaseMenuUpgradeButtonIndex_SustainableMachines();
  Send<MenuUpgrades::SustainableMachinesUpgradeEvent>();  // 25 % off.
  Buy({"Press0Unlock"});

  // 12.5 off 50 rounds to 12 and 62.5 off 250 to 62, as halves go to the even neighbour.
  const std::pair<const char*, float> purchases[]{
      {"Press0Arm0Unlock", 38}, {"Press0Arm0Upgrade", 188}, {"Press0Arm0Upgrade", 300}};
  for (const auto& [name, price] : purchases) {
    SCOPED_TRACE(price);
    EXPECT_EQ(Price(name), price);
    SetMoney(price + 1000);
    Click(name);
    EXPECT_EQ(Money(), 1000);
  }
  // Two upgrades took the arm from 10 through 20 to 30, so the discount changes the price and not
  // the value.
  EXPECT_EQ(FirstArm().PrintValue(), 30);
}

TEST_F(BuyingTest, AnArmShowsItsValueFromItsUnlockOn) {
  Launch();
  Buy({"Press0Unlock"});
  // Looks the arm up on each call, so the same lambda still works after Relaunch has rebuilt the
  // factory.
  const auto shown = [this]() -> std::string {
    const Engine::WorldText& value = *FirstArm().text;
    return value.Owner().IsActiveInHierarchy() ? value.text : "nothing";
  };
  EXPECT_EQ(shown(), "nothing") << "A locked arm is a ghost without a value.";
  Buy({"Press0Arm0Unlock"});
  EXPECT_EQ(shown(), "10");
  Buy({"Press0Arm0Upgrade"});
  EXPECT_EQ(shown(), "20");
  Relaunch();
  EXPECT_EQ(shown(), "20");
}

TEST_F(BuyingTest, AnArmIsOnOfferOnceItsBandIsOpenAndTheArmBeforeItIsBought) {
  Launch();
  Buy({"Press0Unlock", "Band1Unlock"});
  EXPECT_TRUE(IsShown("Press0Arm0"));
  EXPECT_EQ(Get<Engine::MeshRenderer>("Press0Arm0").material, FirstArm().transparentMaterial);
  // Band 1 is open, but arm 0 has not been bought yet.
  EXPECT_FALSE(IsShown("Press0Arm1Unlock"));

  Buy({"Press0Arm0Unlock", "Press0Arm1Unlock"});
  EXPECT_EQ(Get<Engine::MeshRenderer>("Press0Arm0").material, FirstArm().defaultMaterial);
  // Here it is the other way round: arm 1 is bought and band 2 is still closed.
  EXPECT_FALSE(IsShown("Press0Arm2Unlock"));
  EXPECT_FALSE(IsShown("Knife2"));

  Buy({"Band2Unlock"});
  EXPECT_TRUE(IsShown("Press0Arm2Unlock"));
  EXPECT_TRUE(IsShown("Knife2"));
  EXPECT_FALSE(IsShown("Band2Fence"));
}

TEST_F(BuyingTest, ARestartRestoresEverythingFreeOfChargeInAnyWakeOrder) {
  Launch();
  Buy({"Band1Unlock", "Band2Unlock", "Press0Unlock", "Press0Arm0Unlock", "Press0Arm1Unlock",
       "Press0Upgrade", "Press0Arm0Upgrade", "Press0Arm0Upgrade", "Press0Arm1Upgrade"});
  SetMoney(12345);

  // The letters start in sorted order, so next_permutation goes through all six arrangements
  // before it reports that none is left.
  std::string wakeOrder = "BHM";
  do {
    SCOPED_TRACE(wakeOrder);
    Relaunch(wakeOrder);
    EXPECT_EQ(Money(), 12345);
    // Arm 0 has had both of its upgrades and shows no button. Arm 1 and the press have had one
    // each and offer the next at 400 and 500.
    EXPECT_THAT(ShownButtons(), ElementsAre("Press0Arm1Upgrade 400", "Press0Arm2Unlock 50",
                                            "Press0Upgrade 500", "Press1Unlock 100"));
    EXPECT_EQ(App().Scenes().FindAll<MoneyPapers::PaperSpawner>().size(), 3);
    const MachineSystem& counts = System<MachineSystem>();
    // Two bands were bought, one press and two arms; the band that is open from the start is not
    // counted, although it has a spawner.
    EXPECT_THAT(std::tuple(counts.OpenedBandCount(), counts.OpenedPressMachineCount(),
                           counts.OpenedPrintMachineCount()),
                FieldsAre(2, 1, 2));

    // Lets the line fill before earnings are measured. In the two ticks after that, the arms of
    // value 30 and 20 pay once each, and the band without an arm adds nothing.
    RunSeconds(5 * tick);
    SetMoney(0);
    RunSeconds(2 * tick);
    EXPECT_EQ(Money(), 30 + 20);
    // Puts the balance back for the next order, whose relaunch must again charge nothing.
    SetMoney(12345);
  } while (std::ranges::next_permutation(wakeOrder).found);
}

TEST_F(BuyingTest, ASaveFromLongerTablesPlaysOnAtTheLastEntries) {
  Launch();
  Buy({"Press0Unlock", "Press0Arm0Unlock", "Press0Upgrade", "Press0Upgrade", "Press0Arm0Upgrade",
       "Press0Arm0Upgrade"});
  EXPECT_FALSE(IsShown("Press0Upgrade"));
  System<BandSystem>().MoneyRollCount = 40;

  // The press and the arm were saved at level 2, which these shorter tables lack. The last entries
  // apply instead: 4 for the press and 7 for the arm, with no further upgrade on offer.
  tables.presses[0]->PressFrequency = {6, 4};
  tables.presses[0]->LevelUpgradeAmounts = {100, 300};
  tables.presses[0]->PrintMachineDatas[0] = {{7}, {50}};
  Relaunch();
  // The saved 40 comes back as 3.
  EXPECT_EQ(System<BandSystem>().MoneyRollCount, 3);
  EXPECT_EQ(FirstPress().Frequency(), 4);
  EXPECT_EQ(FirstArm().PrintValue(), 7);
  EXPECT_FALSE(IsShown("Press0Upgrade"));
  EXPECT_FALSE(IsShown("Press0Arm0Upgrade"));
}

TEST_F(BuyingTest, SavedValuesBelowTheTablesCountAsTheFirstEntries) {
  Launch();
  Buy({"Press0Unlock", "Press0Arm0Unlock"});
  Get<Saver>("Press0").SetValue("UpgradeLevel", -4);
  Get<Saver>("Press0Arm0Shop").SetValue("UpgradeIndexSaveKey", -4);
  Relaunch();
  // Counted from -4, one upgrade would still lie below the tables. Counted from the first entry,
  // it reaches the second: 2 for the press and 20 for the arm.
  Buy({"Press0Upgrade", "Press0Arm0Upgrade"});
  EXPECT_EQ(FirstPress().Frequency(), 2);
  EXPECT_EQ(FirstArm().PrintValue(), 20);

  App().SetPaused(false);
  System<BandSystem>().MoneyRollCount = -1;
  // NaN compares false with any bound, so an ordinary clamp would let it through; it has to come
  // back as 0.
  System<BandSystem>().MoneySpawnValue = std::numeric_limits<float>::quiet_NaN();
  App().SetPaused(true);
  App().SetPaused(false);
  EXPECT_EQ(System<BandSystem>().MoneyRollCount, 1);
  EXPECT_EQ(System<BandSystem>().MoneySpawnValue, 0);
}

TEST_F(BuyingTest, OnlyATouchThatBeginsAndEndsOnAButtonClicksIt) {
  Launch();
  int clicks = 0;
  // Takes the place of the purchase, so clicks can be counted without any money.
  Get<Upgradables::UpgradeWorldUIButton>("Press0Unlock").clickAction = [&] { ++clicks; };
  const Engine::PointerEventData button = On("Press0Unlock");
  const Engine::PointerEventData other = On("Band1Unlock");
  const Engine::PointerEventData ground{};
  const Engine::PointerEventData cancelled{.position = button.position, .cancelled = true};

  // A touch that starts or ends elsewhere, or is cancelled over the button, must not click.
  for (const auto& [down, up] :
       {std::pair(button, ground), {ground, button}, {other, button}, {button, cancelled}}) {
    Down(down);
    Up(up);
  }
  EXPECT_EQ(clicks, 0);

  Down(button);
  // A second touch on the ground does not spoil the first. The first release clicks, and the next
  // finds no press left to complete.
  Down(ground);
  Up(button);
  Up(button);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Korvalo::Papermint
