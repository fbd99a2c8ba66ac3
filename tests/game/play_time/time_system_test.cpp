/*
 * Checks the day on which a rating is asked for and the play time counters, both across several
 * launches. The tests set the clock or the saves first and create the TimeSystem after launching,
 * so that it starts from those values.
 */
#include "game/play_time/time_system.h"

#include "framework/ui/rate_us/rate_us_events.h"
#include "support/core_systems.h"
#include "support/event_spy.h"

namespace Korvalo::Papermint::Systems {
namespace {

using namespace std::chrono;

class TimeSystemTest : public Testing::CoreSystemsTest {
 protected:
  bool AsksForRatingWhenStartedAt(Engine::DateTime now) {
    clock->now = now;
    Launch();
    // Listens before the system exists, so a request sent on creation is caught as well as one
    // sent on resuming.
    const Testing::EventSpy<RateUs::RateUsShowDayEvent> spy;
    New<TimeSystem>();
    PauseAndResume();
    return !spy.events.empty();
  }
};

TEST_F(TimeSystemTest, AsksForARatingOnTheLocalCalendarDayAfterTheFirstStart) {
  clock->localOffset = hours(9);
  const sys_days newYearsEve = 2026y / December / 31;
  // At nine hours ahead, 14:00 is 23:00 local time and 15:00 is already midnight of 1 January.
  EXPECT_FALSE(AsksForRatingWhenStartedAt(newYearsEve + hours(14)));
  EXPECT_FALSE(AsksForRatingWhenStartedAt(newYearsEve + hours(14) + minutes(59)));
  EXPECT_TRUE(AsksForRatingWhenStartedAt(newYearsEve + hours(15)));
  EXPECT_FALSE(AsksForRatingWhenStartedAt(newYearsEve + days(2)));
  EXPECT_FALSE(AsksForRatingWhenStartedAt(newYearsEve - days(1)));
  // Day 366 of a leap year, after a first start on day 365.
  EXPECT_FALSE(AsksForRatingWhenStartedAt(sys_days{2028y / December / 31}));
}

TEST_F(TimeSystemTest, StillCountsEveryFrameAfterAWeekOfPlay) {
  // Near 604800 neighbouring floats lie 0.0625 apart, so adding a step below about 0.031 to such a
  // float changes nothing.
  constexpr float week = 7 * 24 * 3600;
  Launch();
  Saves().Set("Korva.Time.TimeWithAds", week);
  Saves().Set("Korva.Time.TimeWithoutAds", week);
  PauseAndResume();

  Launch();
  const auto& time = New<TimeSystem>();
  RunSeconds(10);
  App().GetTime().SetFrozen(true);
  RunSeconds(5);
  PauseAndResume();

  // The 5 frozen seconds count towards TimeWithAds alone.
  EXPECT_EQ(time.TimeWithoutAds(), week + 10);
  EXPECT_EQ(Saves().Get("Korva.Time.TimeWithAds", 0.0F), week + 15);
}

}  // namespace
}  // namespace Korvalo::Papermint::Systems
