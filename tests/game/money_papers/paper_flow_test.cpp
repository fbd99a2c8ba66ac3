/*
 * Follows sheets of money from the spawner along the band, through the cut and flight, onto
 * palettes and back into their pools. Spies count the events on the way, while positions and
 * scales pin down the timing. Several tests let the line run until its pools have grown enough,
 * then require the object count to stay the same, since sheets and palettes are meant to be
 * reused. Table values are read at launch, so the fixture sets them earlier.
 */
#include <set>

#include "engine/tweens/tweener.h"
#include "framework/core/numbers/abbreviation.h"
#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

using MoneyPapers::MoneyPaper;
using Palettes::Palette;
using Testing::EventSpy;
using Testing::IsNear;

class PaperFlowTest : public SmallFactoryTest {
 protected:
  PaperFlowTest() { tables.sheetValue = 1; }

  std::vector<MoneyPaper*> SheetsUnder(std::string_view name) {
    return Object(name).GetAllInChildren<MoneyPaper>(Engine::Search::IncludeInactive);
  }
  std::vector<Palette*> Row() { return Object("Palettes").GetAllInChildren<Palette>(); }

  template <class Event>
  void RunUntil(std::size_t count) {
    // The spy starts empty, so `count` means events from this call on, not since the launch.
    const EventSpy<Event> spy;
    for (int frame = 0; spy.events.size() < count; ++frame) {
      // Stops a wait that would never end. The assertion leaves just this function, so the calling
      // test carries on after the failure.
      ASSERT_LT(frame, 100'000);
      RunFrames(1, 20);
    }
  }
};

TEST_F(PaperFlowTest, TheSheetTooManyIsCutAndFliesForASecond) {
  Launch();
  const EventSpy<MoneyPapers::MoneyPaperCutEvent> cuts;
  const EventSpy<MoneyPapers::MoneyPaperBandFinishEvent> arrivals;
  RunSeconds(8 * tick + 0.2);
  const std::vector<MoneyPaper*> sheets = SheetsUnder("Band0Spawner");
  ASSERT_EQ(sheets.size(), 8);
  EXPECT_TRUE(cuts.events.empty());
  // A sheet advances one slot of 0.85 per tick. Half a tick after the eighth, the oldest is at 7.5
  // slots and the newest at 0.5.
  EXPECT_THAT(sheets[0]->GetTransform().Position(), IsNear(Engine::Vec3(0, 5, 7.5 * 0.85)));
  EXPECT_THAT(sheets[7]->GetTransform().Position(), IsNear(Engine::Vec3(0, 5, 0.5 * 0.85)));

  // The first 0.2 s reach the ninth tick, which cuts the oldest sheet. The other 0.95 s end just
  // before its flight of one second does.
  RunSeconds(0.2 + 0.95);
  EXPECT_EQ(cuts.events.at(0).moneyPaper, sheets[0]);
  EXPECT_TRUE(arrivals.events.empty());
  RunSeconds(0.1);
  EXPECT_THAT(SheetsUnder("Palettes"), ::testing::ElementsAre(sheets[0]));
}

TEST_F(PaperFlowTest, BlankSheetsGoBackToThePoolInsteadOfOntoAPalette) {
  tables.sheetValue = 0;
  Launch();
  RunSeconds(10);
  // The band is full by now, so a growing count would mean that blank sheets are not returned.
  const int objects = App().ObjectCount();
  RunSeconds(10);
  EXPECT_EQ(App().ObjectCount(), objects);
  EXPECT_TRUE(SheetsUnder("Palettes").empty());
  EXPECT_EQ(SheetsUnder("Band0Spawner").at(0)->text->text, "");
}

// The sheets share the texts of their amounts, more amounts than are kept at a time included.
TEST_F(PaperFlowTest, ASheetShowsItsOwnAmountWhateverOtherSheetsShowed) {
  Launch();
  RunSeconds(2 * tick + 0.1);
  const std::vector<MoneyPaper*> sheets = SheetsUnder("Band0Spawner");
  ASSERT_GE(sheets.size(), 2);
  for (const int pass : {0, 1}) {
    for (int i = 1; i <= 1000; ++i) {
      // The first pass climbs from 1.5 to 1500 and the second falls from 1.5 million to 1500,
      // which covers plain and abbreviated amounts.
      const float amount =
          pass == 0 ? static_cast<float>(i) * 1.5F : 1.5e6F / static_cast<float>(i);
      MoneyPaper& sheet = *sheets[i % 2];
      sheet.SetAmount(amount);
      ASSERT_EQ(sheet.text->text, Utility::Extentions::FloatExtentions::AbbrivateNum(amount))
          << amount;
    }
  }
  sheets[0]->SetAmount(0);
  EXPECT_EQ(sheets[0]->text->text, "");
}

TEST_F(PaperFlowTest, AFullPaletteHasFiveStacksAndMakesWayForTheNext) {
  Launch();
  RunUntil<Palettes::PaletteCompletedEvent>(1);
  const std::vector<MoneyPaper*> sheets = SheetsUnder("Palettes");
  ASSERT_EQ(sheets.size(), 110);
  EXPECT_THAT(sheets[22]->GetTransform().LocalPosition(), IsNear(Engine::Vec3(0, 0, 0.9)));
  // Five stacks of 22 make 110. The last sheet is number 21 of stack 4, counting from 0: 21 *
  // 0.035 = 0.735 high and 4 * 0.9 = 3.6 along.
  EXPECT_THAT(sheets[109]->GetTransform().LocalPosition(), IsNear(Engine::Vec3(0, 0.735, 3.6)));
  // The palette reports completion while its last sheet still has scale 0, so the growth can be
  // watched from its first step.
  for (const float scale : {0.0F, 0.5F, 0.75F, 1.0F}) {
    EXPECT_EQ(sheets[109]->GetTransform().LocalScale(), Engine::Vec3(scale));
    RunFrames();
  }

  Row()[0]->AddToStack(*sheets[0]);
  RunSeconds(0.5);
  ASSERT_EQ(Row().size(), 2);
  EXPECT_FLOAT_EQ(Row()[0]->GetTransform().LocalPosition().x, 2.1F);
  EXPECT_EQ(Row()[1]->moneyParent->Owner().Children().size(), 1);
}

// Frames of 1/144 s come faster than the palette looks for a sheet to scale, every 0.01 s of game
// time counted from its last look, so it looks in every other frame.
TEST_F(PaperFlowTest, AnIdlePaletteLooksForASheetToScaleEveryHundredthOfASecond) {
  Launch();
  RunSeconds(3 * tick + 0.1);
  Palette& palette = *Row().at(0);
  const std::vector<MoneyPaper*> sheets = SheetsUnder("Band0Spawner");
  ASSERT_GE(sheets.size(), 3);
  const auto framesUntilScaled = [&](MoneyPaper& sheet) {
    palette.AddToStack(sheet);
    int frames = 0;
    // The limit of ten frames turns a sheet that is never scaled into a failed comparison instead
    // of an endless loop.
    while (sheet.GetTransform().LocalScale() == Engine::Vec3(0) && frames < 10) {
      RunFrames(1, 144);
      ++frames;
    }
    return frames;
  };
  RunFrames(10, 144);
  // Where the palette is between two looks is unknown at this point, so one frame and two are both
  // right.
  EXPECT_THAT(framesUntilScaled(*sheets[0]), ::testing::AllOf(::testing::Ge(1), ::testing::Le(2)));
  // Three steps of 0.01 s, then its first look comes two frames after the last step.
  RunFrames(7, 144);
  EXPECT_EQ(framesUntilScaled(*sheets[1]), 1);
  // Counted from the second sheet's first step, looks fall on even frames. Eight frames end right
  // on one, so a sheet added now waits for frame 10.
  RunFrames(8, 144);
  EXPECT_EQ(framesUntilScaled(*sheets[2]), 2);
}

TEST_F(PaperFlowTest, OnlyTheTopOfAStackShowsItsFaceUntilTheSheetsAreUsedAgain) {
  const auto showsFace = [](MoneyPaper* sheet) {
    const bool isWhole = sheet->Owner().Get<Engine::MeshRenderer>()->mesh != sheet->edgeMesh;
    EXPECT_EQ(sheet->text->IsEnabled(), isWhole);
    return isWhole;
  };
  Launch();
  RunUntil<MoneyPapers::MoneyPaperBandFinishEvent>(24);
  RunFrames(5);
  const std::vector<MoneyPaper*> stacked = SheetsUnder("Palettes");
  // The first stack ends with sheet 21 and the second, of two sheets, with 23. The rest are
  // covered and show the edge mesh without text.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(showsFace(stacked.at(i)), i == 21 || i == 23) << i;

  System<GamePlayPoolSystem>().DespawnAll();
  RunSeconds(20 * tick);
  const std::vector<MoneyPaper*> reused = SheetsUnder("Band0Spawner");
  // Sheets 0 to 20 had lost their faces. Unless one of them is back on the band, the next check
  // would prove nothing.
  EXPECT_THAT(reused, ::testing::Contains(::testing::AnyOfArray(stacked.data(), 21)));
  EXPECT_TRUE(std::ranges::all_of(reused, showsFace));
}

TEST_F(PaperFlowTest, AfterTheNinthPaletteNoMoreObjectsAreMade) {
  Launch();
  Buy({"Band1Unlock"});
  RunUntil<Palettes::PaletteCompletedEvent>(9);
  const int objects = App().ObjectCount();
  const std::size_t tweens = App().Tweens().Capacity();

  // Twelve further completions, so the nine palettes are all replaced at least once without a new
  // object or tween.
  RunUntil<Palettes::PaletteCompletedEvent>(12);
  EXPECT_EQ(App().ObjectCount(), objects);
  EXPECT_EQ(App().Tweens().Capacity(), tweens);
  EXPECT_EQ(Row().size(), 9);
}

TEST_F(PaperFlowTest, TheLineStartsAfreshWhenThePoolsAreEmptiedUnderIt) {
  Launch();
  RunUntil<Palettes::PaletteCompletedEvent>(1);
  const EventSpy<MoneyPapers::MoneyPaperBandFinishEvent> arrivals;
  System<GamePlayPoolSystem>().DespawnAll();
  EXPECT_TRUE(App().Scenes().FindAll<MoneyPaper>().empty());

  RunSeconds(8 * tick);
  // Nothing may be cut yet: a line that kept its old count of sheets would send some off before
  // the eight slots are filled again.
  EXPECT_TRUE(arrivals.events.empty());
  std::set<float> slots;
  for (MoneyPaper* sheet : SheetsUnder("Band0Spawner")) {
    // Rounding down gives the slot a sheet is in, and the set sorts the slots, so the comparison
    // shows that none is left empty.
    slots.insert(std::floor(sheet->GetTransform().Position().z / KorvaConstants::MONEY_SIZE));
  }
  EXPECT_THAT(slots, ::testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

  RunUntil<MoneyPapers::MoneyPaperBandFinishEvent>(3);
  EXPECT_EQ(Row().size(), 1);
  EXPECT_EQ(SheetsUnder("Palettes").size(), 3);
}

TEST_F(PaperFlowTest, AReloadedLevelReusesTheSheetsOfTheLastOne) {
  tables.sheetValue = 0;
  Launch();
  RunSeconds(10);
  const int objects = App().ObjectCount();
  // Hands the sheets back to their pool before the level that uses them is unloaded. The equal
  // count at the end shows that the new level drew on them.
  System<GamePlayPoolSystem>().DespawnAll();
  App().Scenes().Unload(*level);
  LoadLevel();
  RunSeconds(10);
  EXPECT_EQ(App().ObjectCount(), objects);
}

}  // namespace
}  // namespace Korvalo::Papermint
