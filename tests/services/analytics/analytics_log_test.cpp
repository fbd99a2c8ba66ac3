/*
 * Checks the analytics log, a file with one JSON line for each event. It covers the format, the
 * change to a new file at a size limit, failing disks, and the rule that the log leaves the room
 * that the next save needs. For that rule a test shares a SaveRoom with the log, sets its fields
 * as a save would and calls OnSaveMeasured, after which waiting events are written.
 */
#include "services/analytics/analytics_log.h"

#include <algorithm>

#include <fmt/core.h>

#include "support/engine_test.h"
#include "support/failing_storage.h"
#include "support/small_disk.h"

namespace Korvalo::Local {
namespace {

using AnalyticsLogTest = Testing::EngineTest;

TEST_F(AnalyticsLogTest, WritesALineForEachEventWithItsParametersInOrder) {
  AnalyticsLog log(data);
  // Not in alphabetical order, so sorted keys would show. The line break must come out escaped, or
  // the event would take two lines.
  const Engine::AnalyticsParameter parameters[] = {{"z", 1.0}, {"a", 2}, {"m", "two\nlines"}};
  log.Record("publisher", "first", 3, parameters);
  log.Record("social", "second");

  EXPECT_EQ(
      data->Read("analytics.jsonl"),
      R"({"service":"publisher","event":"first","level":3,"params":{"z":1.0,"a":2,"m":"two\nlines"}}
{"service":"social","event":"second","level":null,"params":{}}
)");
}

TEST_F(AnalyticsLogTest, StartsANewFileRatherThanPassAMebibyte) {
  AnalyticsLog log(data);
  log.Record("social", "event");
  const std::string line = data->Read("analytics.jsonl");
  // Leaves room for exactly one more line. The first event below fills the file to 1048576 bytes,
  // which is still allowed; the second moves it to "analytics.jsonl.1", over the older one, and
  // starts anew.
  data->Write("analytics.jsonl", std::string((1 << 20) - line.size(), ' '));
  data->Write("analytics.jsonl.1", "older");

  log.Record("social", "event");
  log.Record("social", "event");

  EXPECT_EQ(data->Size("analytics.jsonl.1"), 1U << 20);
  EXPECT_EQ(data->Read("analytics.jsonl"), line);
}

TEST_F(AnalyticsLogTest, AFailingDiskCostsOneWarningAndOnlyTheEventsOfThatTime) {
  const auto disk = std::make_shared<Testing::FailingStorage>(data);
  // Fails from the first step on until Recover is called.
  disk->FailAt(0, true);
  AnalyticsLog log(disk);
  log.Record("social", "lost");
  log.Record("social", "lost");
  EXPECT_EQ(TakeProblems().size(), 1U);

  disk->Recover();
  log.Record("social", "kept");
  EXPECT_THAT(disk->Read("analytics.jsonl"), ::testing::HasSubstr("kept"));
}

TEST_F(AnalyticsLogTest, NoEventTakesTheRoomThatTheNextSaveNeedsAndOneWarningSaysSo) {
  using Testing::SmallDisk;
  const auto disk = std::make_shared<SmallDisk>();
  const auto room = std::make_shared<Engine::SaveRoom>();
  AnalyticsLog log(disk, room);
  // A log that does not exist yet counts as no lines.
  const auto lines = [&] {
    return disk->Exists("analytics.jsonl") ? std::ranges::count(disk->Read("analytics.jsonl"), '\n')
                                           : 0;
  };
  log.Record("social", "launch");
  EXPECT_EQ(lines(), 0) << "A first run's save has no size yet.";

  // The save has been made: a file of two pages, written anew beside the old one.
  disk->Write("prefs.json", std::string(SmallDisk::pageSize + 1, 'p'));
  room->largestFile = SmallDisk::pageSize + 1;
  disk->LeaveFree(4);  // Two for the save, one to spare and one for the log.
  // Writes the event that has been waiting since before the save had a size.
  log.OnSaveMeasured();
  EXPECT_EQ(lines(), 1);
  // Fits in the page that the log already holds, so it takes nothing from the save's two pages or
  // the spare one.
  log.Record("social", "within the log's page");
  EXPECT_EQ(lines(), 2);
  log.Record("social", std::string(SmallDisk::pageSize, 'e'));  // It would take a page.
  log.Record("social", std::string(SmallDisk::pageSize, 'e'));
  EXPECT_EQ(lines(), 2);
  EXPECT_THAT(TakeProblems(), ::testing::ElementsAre(::testing::HasSubstr("the save needs")));

  disk->LeaveFree(4);
  // Holds events back even though four pages are free. They are dropped, not kept for later: the
  // count goes from 2 to 3 with "kept" alone.
  room->isShort = true;  // The last save failed for want of room.
  log.Record("social", "lost");
  EXPECT_EQ(lines(), 2);
  room->isShort = false;
  log.Record("social", "kept");
  EXPECT_EQ(lines(), 3);
  EXPECT_THAT(TakeProblems(), ::testing::IsEmpty()) << "One series, one warning.";
}

TEST_F(AnalyticsLogTest, AFirstRunsEventsWaitForItsFirstSaveInOrderAndOnlySoMany) {
  const auto room = std::make_shared<Engine::SaveRoom>();
  AnalyticsLog log(data, room);
  // Runs once more than mostWaiting, so with room for 64 the events 0 to 63 wait and 64 is dropped
  // with a warning. The newest goes, not the oldest.
  for (std::size_t i = 0; i <= AnalyticsLog::mostWaiting; ++i) {
    log.Record("social", fmt::format("{}", i));
  }
  EXPECT_THAT(TakeProblems(), ::testing::ElementsAre(::testing::HasSubstr("the save needs")));
  log.OnSaveMeasured();
  EXPECT_FALSE(data->Exists("analytics.jsonl")) << "It has not been measured yet.";

  // Zero is a measured size, unlike the unset value before it, so the log need not wait any
  // longer.
  room->largestFile = 0;  // Neither of the save's files could be written.
  log.OnSaveMeasured();
  log.Record("social", "after");
  const std::string written = data->Read("analytics.jsonl");
  // The events that waited, and the one recorded after them.
  EXPECT_EQ(std::ranges::count(written, '\n'), AnalyticsLog::mostWaiting + 1);
  EXPECT_THAT(written, ::testing::StartsWith(R"({"service":"social","event":"0",)"));
  EXPECT_THAT(written, ::testing::HasSubstr(R"("event":"63",)"));
  EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr(R"("event":"64",)")));
  EXPECT_THAT(written, ::testing::EndsWith("\"event\":\"after\",\"level\":null,\"params\":{}}\n"));
}

}  // namespace
}  // namespace Korvalo::Local
