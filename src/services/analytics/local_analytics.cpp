/*
 * Writes publisher and mobile events to the shared log and answers the two asynchronous requests a
 * frame later through CallNextFrame.
 */
#include "services/analytics/local_analytics.h"

#include "services/common/deferred.h"

namespace Korvalo::Local {

void LocalPublisherAnalytics::LogEvent(std::string_view name, int level,
                                       Engine::AnalyticsParameters parameters) {
  log->Record("publisher", name, level, parameters);
}

void LocalMobileAnalytics::CheckAndFixDependencies(
    std::function<void(Engine::DependencyStatus)> done) {
  CallNextFrame(scheduler, [done = std::move(done)] { done(Engine::DependencyStatus::Available); });
}

void LocalMobileAnalytics::LogEvent(std::string_view name, Engine::AnalyticsParameters parameters) {
  if (isCollecting) log->Record("mobile", name, std::nullopt, parameters);
}

void LocalSocialNetwork::Initialize(std::function<void()> done) {
  // The lambda uses this object a frame later, hence WhileAlive; the callback in
  // CheckAndFixDependencies captures nothing but done.
  CallNextFrame(scheduler, Engine::WhileAlive(*this, [this, done = std::move(done)] {
                  // Set before the call, so that done already finds IsInitialized true.
                  isInitialized = true;
                  done();
                }));
}

}  // namespace Korvalo::Local
