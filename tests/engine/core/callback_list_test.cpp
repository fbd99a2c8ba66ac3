/*
 * Checks who is called when handlers come and go during a call, and when a listener or the list
 * itself goes first. Listeners add their letter to a string passed through Invoke, so the trace
 * gives both the callers and their order.
 */
#include "engine/core/callback_list.h"

#include <gtest/gtest.h>

namespace Korvalo::Engine {
namespace {

struct Listener final : Object {
  explicit Listener(char name) : name(name) {}
  void Hear(std::string& trace) { trace += name; }

  char name;
};

std::string Invoked(CallbackList<std::string&>& list) {
  std::string trace;
  list.Invoke(trace);
  return trace;
}

TEST(CallbackListTest, ChangesMadeDuringACallTakeEffectFromTheNext) {
  CallbackList<std::string&> list;
  Listener a('a');
  Listener b('b');
  auto gone = std::make_unique<Listener>('?');
  list.Add(a, [&](std::string&) {
    // Later calls do nothing here, so the changes below happen once.
    if (!gone) return;
    gone.reset();
    list.Remove<&Listener::Hear>(a);
    list.Add<&Listener::Hear>(b);
  });
  list.Add<&Listener::Hear>(a);
  list.Add<&Listener::Hear>(*gone);
  // The removed handler of a is still called this time, the destroyed listener is skipped, and b
  // has to wait.
  EXPECT_EQ(Invoked(list), "a");
  EXPECT_EQ(Invoked(list), "b");
  EXPECT_EQ(list.Count(), 2);
}

TEST(CallbackListTest, ASubscriptionEndsItsHandlerAndMayOutliveItsList) {
  auto list = std::make_unique<CallbackList<std::string&>>();
  Listener a('a');
  Listener b('b');
  const Subscription lasting = list->Subscribe<&Listener::Hear>(a);
  {
    const Subscription passing = list->Subscribe<&Listener::Hear>(b);
    EXPECT_EQ(Invoked(*list), "ab");
  }
  EXPECT_EQ(Invoked(*list), "a");
  // The subscription in lasting now ends after its list, and must not reach into it.
  list.reset();
}

}  // namespace
}  // namespace Korvalo::Engine
