/*
 * Checks score events against a best score that survives a restart, while the running score starts
 * again from 0.
 */
#include "framework/flow/scores/score_system.h"

#include "framework/flow/scores/score_events.h"
#include "support/event_spy.h"
#include "support/framework_test.h"

namespace Korvalo::Systems::Scores {
namespace {

using ScoreSystemTest = Testing::FrameworkTest;

TEST_F(ScoreSystemTest, AnnouncesOnlyAScoreAboveTheSavedBest) {
  Launch();
  System<ScoreSystem>().Add(5);
  PauseAndRestart();
  Launch();
  Testing::EventSpy<Events::ScoreAddedEvent> added;
  Testing::EventSpy<Events::ScoreNewBestEvent> records;

  // With 5 saved, reaching 5 only equals the best and is no record. Taking off 10 stops at 0
  // instead of going to -5, and adding 6 then gives the first record.
  for (const auto& [amount, scores, recordCount] : {std::tuple(5, Scores(5, 0, 5, 5), 0U),
                                                    {-10, Scores(0, 5, 0, 5), 0U},
                                                    {6, Scores(6, 0, 6, 6), 1U}}) {
    System<ScoreSystem>().Add(amount);
    EXPECT_EQ(added.events.back().Scores, scores);
    EXPECT_EQ(records.events.size(), recordCount);
  }

  Testing::EventSpy<Events::ScoreResetEvent> resets;
  System<ScoreSystem>().Reset();
  // The reset clears the best score too, so a single point is a record again.
  System<ScoreSystem>().Add(1);
  EXPECT_EQ(resets.events.size(), 1);
  EXPECT_EQ(records.events.back().Scores, Scores(1, 0, 1, 1));
}

}  // namespace
}  // namespace Korvalo::Systems::Scores
