/*
 * Checks the rules of the event bus: who is called, in what order, and what happens when handlers
 * change, fail or vanish during a send. Three listeners register in the order a, b, c, and each
 * adds its letter to a shared string, so a single comparison shows both the order and the number
 * of calls. Newest first means that an undisturbed send reads "cba".
 */
#include "framework/core/events/event_manager.h"

#include "framework/core/events/example.h"
#include "support/engine_test.h"
#include "support/event_spy.h"

namespace Korvalo {
namespace {

using ::testing::ElementsAre;

struct PingEvent : SignalEvent<PingEvent> {};
struct OtherEvent : SignalEvent<OtherEvent> {};

struct Listener final : Engine::Object {
  Listener(char name, std::string& calls) : name(name), calls(calls) { Register(); }
  void Register() { EventManager::RegisterHandler<&Listener::OnPing>(*this); }
  void Unregister() { EventManager::UnregisterHandler<&Listener::OnPing>(*this); }
  void OnPing(const PingEvent& /*event*/) {
    calls += name;
    // Runs after the letter is added, so a listener that removes itself or throws here still shows
    // up in the string.
    if (then) then();
  }

  char name;
  std::string& calls;
  std::function<void()> then;
};

class EventManagerTest : public Testing::EngineTest {
 protected:
  std::string Ping() {
    EventExtensions::Send(PingEvent::Create());
    // Not reached when a handler throws, so after a failed send the letters are still in calls.
    return std::exchange(calls, {});
  }

  // Declared before the listeners, which keep a reference to it and register as they are
  // constructed.
  std::string calls;
  Listener a{'a', calls};
  Listener b{'b', calls};
  Listener c{'c', calls};
};

TEST_F(EventManagerTest, CallsEachHandlerOfThatClassOnceNewestFirst) {
  Testing::EventSpy<OtherEvent> others;
  // A second registration neither adds a call nor moves the listener to the front, and one
  // Unregister is enough to remove it.
  a.Register();
  EXPECT_EQ(Ping(), "cba");
  a.Unregister();
  EXPECT_EQ(Ping(), "cb");
  EXPECT_TRUE(others.events.empty());
}

TEST_F(EventManagerTest, AHandlerRemovedDuringASendIsNotCalledAndNoneIsCalledTwice) {
  // Removes one handler that is still waiting and the one now running. The send must skip b and
  // still reach a.
  c.then = [&] { b.Unregister(), c.Unregister(); };
  EXPECT_EQ(Ping(), "ca");
  EXPECT_EQ(Ping(), "a");
}

TEST_F(EventManagerTest, AHandlerAddedDuringASendWaitsForTheNext) {
  // Registering again makes a the newest handler: it sits out the current send and comes first in
  // the next.
  c.then = [&] { a.Unregister(), a.Register(); };
  EXPECT_EQ(Ping(), "cb");
  c.then = nullptr;
  EXPECT_EQ(Ping(), "acb");
}

TEST_F(EventManagerTest, AFailureEndsTheSendAtTheSenderAndTheBusGoesOn) {
  b.then = [&] {
    b.Unregister();
    throw std::runtime_error("failed");
  };
  EXPECT_THROW(Ping(), std::runtime_error);
  EXPECT_EQ(std::exchange(calls, {}), "cb");
  // The removal made before the throw holds, and a, which the failed send never reached, is called
  // again.
  EXPECT_EQ(Ping(), "ca");
}

TEST_F(EventManagerTest, AHandlerMayDestroyOrDeactivateItsOwnObject) {
  struct Member final : Engine::Component {
    void OnEnable() override { EventManager::RegisterWhileEnabled<&Member::OnPing>(*this); }
    void OnPing(const PingEvent& /*event*/) {
      *calls += Owner().Name();
      if (leave) leave(Owner());
    }

    std::string* calls = nullptr;
    std::function<void(Engine::SceneObject&)> leave;
  };
  // The component registers itself when it is added, so its string is filled in here, before the
  // first send.
  const auto join = [&](std::string name, std::function<void(Engine::SceneObject&)> leave) {
    auto& member = NewObject(std::move(name)).Add<Member>();
    member.calls = &calls;
    member.leave = std::move(leave);
  };
  join("k", nullptr);
  join("d", [](Engine::SceneObject& own) { own.DestroyNow(); });
  join("h", [](Engine::SceneObject& own) { own.SetActive(false); });
  // These three registered after the fixture's listeners, so they are called first. Destroying or
  // deactivating one does not keep the rest from being called.
  EXPECT_EQ(Ping(), "hdkcba");
  EXPECT_EQ(Ping(), "kcba");
}

TEST_F(EventManagerTest, HandlersEndWithTheirObjectAndWithTheRun) {
  { const Listener passing('p', calls); }
  EXPECT_EQ(Ping(), "cba");
  // The listeners a, b and c still exist, but their registrations belonged to the run that ended.
  Restart();
  EXPECT_EQ(Ping(), "");
}

TEST_F(EventManagerTest, AComponentListensOnlyWhileItIsEnabled) {
  using namespace Systems::EventSystem::Example;
  auto& listener = New<EventTestListener>();
  New<EventTestInvoker>();
  // Gives the invoker the frame in which it sends its own event, while the listener is still
  // enabled.
  RunFrames();
  listener.SetEnabled(false);
  EventManager::Send(StartEvent::Create("lost"));
  listener.SetEnabled(true);
  EventManager::Send(StartEvent::Create("heard"));
  EXPECT_THAT(TakeInfos(), ElementsAre("Invoker Startladı reis", "heard"));
}

}  // namespace
}  // namespace Korvalo
