/*
 * Adds each frame's time to two saved counters and, when enabled, notes today's date and compares
 * it with the first login day to decide on the rate-us event.
 */
#include "game/play_time/time_system.h"

#include "engine/application/application.h"
#include "framework/publishing/remote_configuration/remote_configuration_system.h"
#include "framework/ui/rate_us/rate_us_events.h"

namespace Korvalo::Papermint::Systems {

void TimeSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Time.TimeWithoutAds", timeWithoutAds);
  fields.SavedAs("Korva.Time.TimeWithAds", timeWithAds);
  fields.SavedAs("Korva.Time.FirstApplicationLoginDateTimeKey", firstApplicationLoginDateTime);
  fields.SavedAs("Korva.Time.ApplicationLoginDateTimeKey", applicationLoginDateTime);
}

void TimeSystem::OnFrame() {
  // Real time goes into one counter and game time into the other, so they drift apart whenever
  // game time is stopped or scaled.
  timeWithAds.seconds += GetTime().RealDelta();
  timeWithoutAds.seconds += GetTime().Delta();
}

void TimeSystem::DayCheck() {
  applicationLoginDateTime = App().GetServices().clock->LocalToday();
  if (firstApplicationLoginDateTime == Engine::minimumDateTime) {
    firstApplicationLoginDateTime = applicationLoginDateTime;
  }
  const auto sinceFirstLogin = std::chrono::floor<std::chrono::days>(applicationLoginDateTime -
                                                                     firstApplicationLoginDateTime);
  // Tested for equality: with a target of 2, being enabled two days after the first login sends
  // the event, and three days after sends none.
  if (sinceFirstLogin.count() == remoteConfigurationSystem->rateUsTargetOpenedDay) {
    EventManager::Send(RateUs::RateUsShowDayEvent::Create());
  }
}

}  // namespace Korvalo::Papermint::Systems
