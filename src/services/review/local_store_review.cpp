/*
 * Both review steps run the same coroutine, which waits a frame, records the event and returns the
 * configured error, if there is one.
 */
#include "services/review/local_store_review.h"

#include <vector>

namespace Korvalo::Local {
namespace {

// The error is copied when the step is requested, so a change during the wait comes too late for
// it. The event is only a view and must outlive the wait, as the callers' literals do.
Engine::Coroutine<Engine::ReviewStep> RunStep(std::shared_ptr<AnalyticsLog> log,
                                              std::string_view event, std::string error) {
  co_await Engine::NextFrame();
  std::vector<Engine::AnalyticsParameter> parameters;
  if (!error.empty()) parameters.push_back({"error", error});
  log->Record("review", event, std::nullopt, parameters);
  Engine::ReviewStep step;
  step.error = error;
  co_return step;
}

}  // namespace

Engine::Coroutine<Engine::ReviewStep> LocalStoreReview::RequestReviewFlow() {
  return RunStep(log, "review_flow_requested", requestError);
}

Engine::Coroutine<Engine::ReviewStep> LocalStoreReview::LaunchReviewFlow(
    std::string /*reviewInfo*/) {
  return RunStep(log, "review_flow_launched", launchError);
}

}  // namespace Korvalo::Local
