/*
 * Three analytics services write to one shared AnalyticsLog, where the service name in each line
 * tells them apart: publisher, mobile or social. The mobile and social ones also hold the
 * scheduler, which carries their answers to the next frame.
 */
#pragma once

#include <memory>

#include "engine/routines/scheduler.h"
#include "engine/services/analytics.h"
#include "services/analytics/analytics_log.h"

namespace Korvalo::Local {

class LocalPublisherAnalytics final : public Engine::PublisherAnalytics {
 public:
  explicit LocalPublisherAnalytics(std::shared_ptr<AnalyticsLog> log) : log(std::move(log)) {}

  // The three level events pass through LogEvent without parameters, so they have the same form in
  // the log as an event that is logged by name.
  void LevelStarted(int level) override { LogEvent("level_started", level, {}); }
  void LevelCompleted(int level) override { LogEvent("level_completed", level, {}); }
  void LevelFailed(int level) override { LogEvent("level_failed", level, {}); }
  void LogEvent(std::string_view name, int level, Engine::AnalyticsParameters parameters) override;

 private:
  std::shared_ptr<AnalyticsLog> log;
};

/// Records nothing until collection has been switched on.
class LocalMobileAnalytics final : public Engine::MobileAnalytics {
 public:
  LocalMobileAnalytics(std::shared_ptr<AnalyticsLog> log, Engine::Scheduler& scheduler)
      : log(std::move(log)), scheduler(scheduler) {}

  void CheckAndFixDependencies(std::function<void(Engine::DependencyStatus)> done) override;
  // Nothing here switches it off again. Events from before this call are discarded, not kept for
  // later.
  void EnableCollection() override { isCollecting = true; }
  void StartDefaultApp() override {}
  void LogEvent(std::string_view name, Engine::AnalyticsParameters parameters) override;

 private:
  std::shared_ptr<AnalyticsLog> log;
  // Held by reference, so the scheduler must still exist when CheckAndFixDependencies is called.
  Engine::Scheduler& scheduler;
  bool isCollecting = false;
};

class LocalSocialNetwork final : public Engine::SocialNetwork, public Engine::Object {
 public:
  LocalSocialNetwork(std::shared_ptr<AnalyticsLog> log, Engine::Scheduler& scheduler)
      : log(std::move(log)), scheduler(scheduler) {}

  bool IsInitialized() const override { return isInitialized; }
  void Initialize(std::function<void()> done) override;
  // Recorded whether or not Initialize has finished.
  void ActivateApp() override { log->Record("social", "app_activated"); }

 private:
  std::shared_ptr<AnalyticsLog> log;
  Engine::Scheduler& scheduler;
  bool isInitialized = false;
};

}  // namespace Korvalo::Local
