#include "services/analytics/analytics_log.h"

#include "support/engine_test.h"
#include "support/failing_storage.h"

namespace Korvalo::Local {
namespace {

using AnalyticsLogTest = Testing::EngineTest;

TEST_F(AnalyticsLogTest, WritesALineForEachEventWithItsParametersInOrder) {
  AnalyticsLog log(data);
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
  data->Write("analytics.jsonl", std::string((1 << 20) - line.size(), ' '));
  data->Write("analytics.jsonl.1", "older");

  log.Record("social", "event");
  log.Record("social", "event");

  EXPECT_EQ(data->Size("analytics.jsonl.1"), 1U << 20);
  EXPECT_EQ(data->Read("analytics.jsonl"), line);
}

TEST_F(AnalyticsLogTest, AFailingDiskCostsOneWarningAndOnlyTheEventsOfThatTime) {
  const auto disk = std::make_shared<Testing::FailingStorage>(data);
  disk->FailAt(0, true);
  AnalyticsLog log(disk);
  log.Record("social", "lost");
  log.Record("social", "lost");
  EXPECT_EQ(TakeProblems().size(), 1U);

  disk->Recover();
  log.Record("social", "kept");
  EXPECT_THAT(disk->Read("analytics.jsonl"), ::testing::HasSubstr("kept"));
}

TEST_F(AnalyticsLogTest, NoEventTakesTheRoomThatTheSaveMayNeedAndOneWarningSaysSo) {
  const auto room = std::make_shared<Engine::SaveRoom>();
  AnalyticsLog log(data, room);
  room->isShort = true;
  log.Record("social", "lost");
  log.Record("social", "lost");
  EXPECT_FALSE(data->Exists("analytics.jsonl"));
  EXPECT_THAT(TakeProblems(), ::testing::ElementsAre(::testing::HasSubstr("the save needs")));

  room->isShort = false;
  log.Record("social", "kept");
  EXPECT_EQ(data->Read("analytics.jsonl"),
            R"({"service":"social","event":"kept","level":null,"params":{}})"
            "\n");
}

}  // namespace
}  // namespace Korvalo::Local
