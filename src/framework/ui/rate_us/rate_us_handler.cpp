/*
 * Turns two one-time triggers, a count of opened press machines and a given day, into store review
 * requests. A trigger saves its key and sends RequestRateUsEvent; this same class hears that event
 * and starts the review flow. A request sent from elsewhere starts the flow too, without spending
 * a key.
 */
#include "framework/ui/rate_us/rate_us_handler.h"

#include "engine/application/application.h"

namespace Korvalo::RateUs {
namespace {

// Taking the pointer by value keeps the store alive while the coroutine is suspended. The launch
// needs the reviewInfo from the first step, so an error there ends the flow.
Engine::Routine RunReviewFlow(std::shared_ptr<Engine::StoreReview> store) {
  Engine::Coroutine<Engine::ReviewStep> step = store->RequestReviewFlow();
  const Engine::ReviewStep request = co_await step;
  if (!request.error.empty()) {
    Engine::Log::Error("Error while getting review flow: {}", request.error);
    co_return;
  }
  step = store->LaunchReviewFlow(request.reviewInfo);
  const Engine::ReviewStep launch = co_await step;
  if (!launch.error.empty()) {
    Engine::Log::Error("Error while getting launch flow: {}", launch.error);
  }
}

}  // namespace

bool RateUsHandler::ShowRateUsUnlockMachine() const {
  return _saveSystem->Get(showRateUsUnlockMachineKey, false);
}

bool RateUsHandler::ShowRateUsDay() const { return _saveSystem->Get(showRateUsDayKey, false); }

void RateUsHandler::OnEnable() {
  EventManager::RegisterWhileEnabled<&RateUsHandler::OnRequestRateUs,
                                     &RateUsHandler::OnUnlockPressMachineEvent,
                                     &RateUsHandler::OnRateUsShowDayEvent>(*this);
}

void RateUsHandler::OnUnlockPressMachineEvent(const Papermint::UnlockPressMachineEvent& event) {
  // Only the exact count fires: with a target of 5, neither 4 nor 6 does.
  if (event.OpenMachineCount == _remoteConfigurationSystem->rateUsTargetOpenedPressMachineCount &&
      !ShowRateUsUnlockMachine()) {
    FireTrigger(showRateUsUnlockMachineKey);
  }
}

void RateUsHandler::OnRateUsShowDayEvent(const RateUsShowDayEvent& /*event*/) {
  if (!ShowRateUsDay()) FireTrigger(showRateUsDayKey);
}

void RateUsHandler::OnRequestRateUs(const RequestRateUsEvent& /*event*/) {
  StartRoutine(RunReviewFlow(App().GetServices().storeReview));
}

void RateUsHandler::FireTrigger(std::string_view triggerKey) {
  // Saved before the event goes out, so its handlers already see the trigger as spent.
  _saveSystem->Set(triggerKey, true);
  EventManager::Send(RequestRateUsEvent::Create());
}

}  // namespace Korvalo::RateUs
