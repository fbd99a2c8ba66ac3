#pragma once

#include <memory>
#include <string>

#include "engine/services/store_review.h"
#include "services/analytics/analytics_log.h"

namespace Korvalo::Local {

/// Shows nothing: each step takes a frame and is recorded in the analytics log.
class LocalStoreReview final : public Engine::StoreReview {
 public:
  explicit LocalStoreReview(std::shared_ptr<AnalyticsLog> log) : log(std::move(log)) {}

  Engine::Coroutine<Engine::ReviewStep> RequestReviewFlow() override;
  Engine::Coroutine<Engine::ReviewStep> LaunchReviewFlow(std::string reviewInfo) override;

  /// For tests: while one is set, its step fails with that error code.
  std::string requestError;
  std::string launchError;

 private:
  std::shared_ptr<AnalyticsLog> log;
};

}  // namespace Korvalo::Local
