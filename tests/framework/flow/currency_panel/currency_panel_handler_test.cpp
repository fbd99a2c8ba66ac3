/*
 * Watches the text and icons of a currency panel while the amount changes through direct calls,
 * events and icon flights. A flight stores the new amount at once, but the counter follows when
 * the icons arrive, so the tests step frames to look at the moments in between. If something
 * interrupts a flight, the counter still has to end at the stored amount.
 */
#include "framework/flow/currency_panel/currency_panel_handler.h"

#include "game/common/common_data.h"
#include "support/framework_test.h"

namespace Korvalo::Systems::Currency {
namespace {

class CurrencyPanelTest : public Testing::FrameworkTest {
 protected:
  CurrencyPanelTest() {
    gold->key = "GOLD";
    gold->commonData = std::make_shared<Papermint::CommonData>();
    gold->willAbbrivate = false;
    LaunchToReady();

    Engine::SceneObject& canvas = NewObject();
    // Kept inactive while it is put together, so that the panel does not start without its
    // currency, text and image.
    canvas.SetActive(false);
    Windows::BindToUICamera(Engine::MakeScreenCanvas(canvas));
    panel = canvas.Add<CurrencyPanelHandler>();
    panel->currencyData = gold;
    panel->currencyText = Engine::AddLabel(canvas, "Amount", {}, "", {});
    panel->currencyImage = Engine::AddImage(
        canvas, "Icon", Engine::Layout::At(Engine::Anchor::top, {0, -50}, {40, 40}), {});
    canvas.SetActive(true);
  }

  const std::string& Shown() const { return panel->currencyText->text; }
  // The label and the currency image are the two lasting children; the others are icons in flight.
  std::size_t IconCount() const { return panel->Owner().Children().size() - 2; }
  void Fly(double amount, std::function<void()> onComplete = {}) {
    gold->AddCurrency(amount, Engine::Vec3(1, -2, 10), std::move(onComplete));
  }

  Engine::AssetRef<CurrencyData> gold = std::make_shared<CurrencyData>();
  Engine::Handle<CurrencyPanelHandler> panel;
};

TEST_F(CurrencyPanelTest, FormatsAsTheCurrencyAsks) {
  struct Case {
    double amount;
    bool abbreviated;
    bool grouped;
    const char* wrapper;
    std::string shown;
  };
  // A blank wrapper counts as none, abbreviation takes precedence over grouping, and 123456788.5
  // rounds up rather than to the even 123,456,788.
  for (const Case& each :
       std::initializer_list<Case>{{0, false, false, "", "0"},
                                   {999.6, false, false, "", "1000"},
                                   {999.6, false, true, "{0} notes", "1,000 notes"},
                                   {123456788.5, false, true, "  ", "123,456,789"},
                                   {25000, true, true, "", "25千"}}) {
    gold->willAbbrivate = each.abbreviated;
    gold->willFormat = each.grouped;
    gold->specialFormat = each.wrapper;
    gold->SetCurrency(each.amount, true);
    EXPECT_EQ(Shown(), each.shown);
  }
}

// Small credits mostly leave an abbreviated counter reading as it did; each that does not shows.
TEST_F(CurrencyPanelTest, AbbreviatedCounterFollowsEveryCreditThatChangesIt) {
  gold->willAbbrivate = true;
  gold->SetCurrency(1234, true);
  EXPECT_EQ(Shown(), "1.23千");
  // The credits add up: 1235 reads 1.24千, 1238.001 still does, and 1248.001 reads 1.25千. The
  // 998752 lands just above a million, where 4000 more is too little to show and another 6000 is
  // enough.
  for (const auto& [credit, shown] : std::initializer_list<std::pair<double, const char*>>{
           {1, "1.24千"},  // Onto a rounding edge.
           {0.001, "1.24千"},
           {3, "1.24千"},
           {10, "1.25千"},
           {998752, "1m"},  // On to the next power.
           {4000, "1m"},
           {6000, "1.01m"},
       }) {
    gold->AddCurrency(credit, false);
    EXPECT_EQ(Shown(), shown) << gold->Currency();
  }
}

TEST_F(CurrencyPanelTest, StaysRightAfterASpendOfMoreThanThereIs) {
  // The stored amount stops at 0. A counter that went on to -100 would show -90 after the next
  // credit.
  EventManager::Send(Events::CurrencySpentEvent::Create(300));
  EXPECT_EQ(Shown(), "0");
  gold->AddCurrency(10, false);
  EXPECT_EQ(Shown(), "10");
}

TEST_F(CurrencyPanelTest, AnswersWhetherAPriceIsCovered) {
  std::string answers;
  // Exactly enough is enough: the 200 held covers a price of 200 but not 201.
  for (const float price : {200.0F, 201.0F}) {
    EventManager::Send(Events::IsCurrencyEnoughEvent::Create(
        price, [&] { answers += 'y'; }, [&] { answers += 'n'; }));
    // Absent callbacks have to be tolerated for either answer.
    EventManager::Send(Events::IsCurrencyEnoughEvent::Create(price, {}, {}));
  }
  EXPECT_EQ(answers, "yn");
}

TEST_F(CurrencyPanelTest, CountsAFlightWhenItsIconsArrive) {
  std::string shownAtCallback;
  Fly(25, [&] { shownAtCallback = Shown(); });
  RunFrames(41);
  // Asserted because the last child is taken for an icon below.
  ASSERT_EQ(IconCount(), 10);
  EXPECT_EQ(Shown(), "200");
  const Engine::Transform& target = panel->currencyImage->GetTransform();
  EXPECT_LT(
      glm::distance(panel->Owner().Children().back()->GetTransform().Position(), target.Position()),
      1);

  RunFrames(2);
  EXPECT_EQ(IconCount(), 0);
  // The callback runs before the counter moves, so it still sees the old amount.
  EXPECT_EQ(shownAtCallback, "200");
  EXPECT_EQ(Shown(), "225");
  // The arrival swells the image for a moment, and half a second later it is back at its own size.
  EXPECT_GT(target.LocalScale().x, 1);
  RunSeconds(0.5);
  EXPECT_EQ(target.LocalScale(), Engine::Vec3(1));
}

TEST_F(CurrencyPanelTest, AFlightCutShortByTheFirstTouchLeavesNoIconsAndIsCounted) {
  Fly(25);
  RunFrames(10);
  // The touch ends the flight on the spot, so the credit is counted without any further frame.
  Tap();
  EXPECT_EQ(IconCount(), 0);
  EXPECT_EQ(Shown(), "225");
}

TEST_F(CurrencyPanelTest, EndsAtTheStoredAmountWhateverHappensDuringAFlight) {
  Fly(100);
  // Stored are 200 + 100 - 250 = 50. The icons land after this spend, and their late arrival must
  // not leave another amount on show.
  gold->AddCurrency(-250, false);
  RunSeconds(1);
  EXPECT_EQ(Shown(), "50");

  Fly(100);
  // Disabling interrupts the flight, yet its 100 has to be in the counter afterwards.
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  RunSeconds(1);
  EXPECT_EQ(Shown(), "150");

  bool completed = false;
  Fly(100, [&] { completed = true; });
  // The currency outlives the panel. The panel therefore has to complete the pending callback and
  // withdraw its flow function, or a later credit would call into a destroyed object.
  panel->Owner().DestroyNow();
  RunSeconds(1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(gold->OnCurrencyUpdateFlow);
}

TEST_F(CurrencyPanelTest, CountsUpOverASecond) {
  RunFrames();
  panel->CountUp(60);
  RunFrames(29);
  // Half of the 60 has been counted by now.
  EXPECT_EQ(Shown(), "230");
  RunSeconds(1);
  // Builds on the finished count: 200 + 60 + 1.
  gold->AddCurrency(1, false);
  EXPECT_EQ(Shown(), "261");
}

}  // namespace
}  // namespace Korvalo::Systems::Currency
