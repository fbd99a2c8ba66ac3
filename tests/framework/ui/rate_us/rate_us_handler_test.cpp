/*
 * Runs the rating handler against a scripted store that counts review requests and keeps the
 * tickets passed to launches. The handler is triggered by a press unlock or by the day event, and
 * each trigger may ask once, even across restarts.
 */
#include "framework/ui/rate_us/rate_us_handler.h"

#include "support/core_systems.h"

namespace Korvalo::RateUs {
namespace {

using ::testing::ElementsAre;

class ScriptedStore final : public Engine::StoreReview {
 public:
  Engine::Coroutine<Engine::ReviewStep> RequestReviewFlow() override {
    ++requests;
    // The answer arrives a frame late, which is why the helpers below run two frames after sending
    // an event.
    co_await Engine::NextFrame();
    co_return request;
  }
  Engine::Coroutine<Engine::ReviewStep> LaunchReviewFlow(std::string reviewInfo) override {
    launched.push_back(reviewInfo);
    co_return launch;
  }

  Engine::ReviewStep request{.reviewInfo = "ticket"};
  Engine::ReviewStep launch;
  int requests = 0;
  std::vector<std::string> launched;
};

class RateUsHandlerTest : public Testing::CoreSystemsTest {
 protected:
  RateUsHandlerTest() {
    services.storeReview = store;
    Start();
  }

  void Start() {
    Launch([](Engine::SceneObject& root) { root.AddChild("RateUs").Add<RateUsHandler>(); });
  }

  void OpenPress(int count) {
    EventManager::Send(Papermint::UnlockPressMachineEvent::Create(count));
    RunFrames(2);
  }

  void ReachTheDay() {
    EventManager::Send(RateUsShowDayEvent::Create());
    RunFrames(2);
  }

  const std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
};

TEST_F(RateUsHandlerTest, EachTriggerAsksOnceInAnInstallationsLife) {
  // Counts on either side of 3 must not ask.
  OpenPress(2);
  OpenPress(4);
  EXPECT_EQ(store->requests, 0);
  for (int run = 0; run < 2; ++run) {
    OpenPress(3);
    ReachTheDay();
    ReachTheDay();
    PauseAndResume();
    // The second run repeats both triggers on the state saved by the first, so the total stays at
    // two launches, one for each trigger.
    Start();
  }
  EXPECT_THAT(store->launched, ElementsAre("ticket", "ticket"));
}

TEST_F(RateUsHandlerTest, AFailedStepIsLoggedAndNotTriedAgain) {
  store->launch.error = "Busy";
  OpenPress(3);
  store->request.error = "NoStore";
  ReachTheDay();
  ReachTheDay();
  EXPECT_THAT(TakeProblems(), ElementsAre("Error while getting launch flow: Busy",
                                          "Error while getting review flow: NoStore"));
  // Both triggers made a request, but only the first got a ticket to launch with. The repeated day
  // event adds nothing, as a failure uses up the trigger.
  EXPECT_EQ(store->requests, 2);
  EXPECT_EQ(store->launched.size(), 1U);
}

}  // namespace
}  // namespace Korvalo::RateUs
