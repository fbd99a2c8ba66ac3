/*
 * Runs coroutines frame by frame and compares the letters they leave in a string. Starting a
 * routine runs it up to its first wait, and RunFrames resumes it from there. Trace empties the
 * string as it returns it, so a check sees only what was added since the one before.
 */
#include <tuple>

#include "engine/core/scope_exit.h"
#include "engine/routines/task.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace Korvalo::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Probe;

class RoutineTest : public Testing::EngineTest {
 protected:
  /// Traces "a", acts, traces "b", waits a frame, traces "c"; "~" marks the end of its locals.
  Routine Steps(std::function<void()> act = {}) {
    // As the first local, the guard writes its mark however the routine ends: by finishing, by an
    // exception, or by being stopped at its wait.
    const ScopeExit guard([this] { trace += "~"; });
    trace += "a";
    if (act) act();
    trace += "b";
    co_await NextFrame();
    trace += "c";
  }

  // The "!" appears only if the inner routine ran to its end and control came back here.
  Routine After(Wait wait, Routine then) {
    co_await wait;
    co_await then;
    trace += "!";
  }

  // Gives 42 at once for 0 and after a frame for 1, and throws after two frames for 2.
  static Coroutine<int> Answer(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (frames > 1) throw std::runtime_error("too slow");
    co_return 42;
  }

  std::string Trace() { return std::exchange(trace, {}); }
  Scheduler& Second() { return App().SecondScheduler(); }

  std::string trace;
};

TEST_F(RoutineTest, TheFirstStepRunsInTheCallAndAwaitingCostsNoFrame) {
  const auto routine = [](std::string& out) -> Routine {
    out += std::to_string(co_await Answer(0));
    co_await WaitUntil([] { return true; });
    out += "met";
  };
  Second().Start(routine(trace));
  EXPECT_EQ(Trace(), "42");
  // A condition that is already true is still not looked at before the next frame, unlike
  // Answer(0), which finished inside the call.
  RunFrames();
  EXPECT_EQ(Trace(), "met");
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealOnesDoNot) {
  App().GetTime().SetScale(0.5F);
  Second().Start(After(WaitForSeconds(0.4F), Steps()));
  Second().Start(After(WaitForRealSeconds(0.4F), Steps()));
  // At 60 frames a second, 0.4 real seconds are 24 frames. At half speed 0.4 game seconds take 48.
  RunFrames(23);
  EXPECT_EQ(Trace(), "");
  RunFrames(1);
  EXPECT_EQ(Trace(), "ab");
  RunFrames(24);
  EXPECT_EQ(Trace(), "c~!ab");
  // The slower routine is still at its inner wait. Ending it here lets it write its last mark
  // while the string exists.
  Second().StopAll();
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnLifeRunsOnlyToItsNextWait) {
  Handle<Probe> probe;
  RoutineHandle handle;
  const std::vector<std::function<void()>> endings{
      [&] { handle.Stop(); },
      [&] { probe->StopAllRoutines(); },
      [&] { App().Routines().StopAll(); },
      [&] { probe->SetEnabled(false); },
      [&] { probe->Owner().SetActive(false); },
      [&] { probe->Owner().DestroyNow(); },
  };
  for (const auto& ending : endings) {
    probe = New<Probe>();
    // The leading wait moves the ending into a later frame. In the first step handle would not
    // have been assigned yet.
    handle = probe->StartRoutine(After(NextFrame(), Steps(ending)));
    RunFrames(3);
    // The step under way is finished, hence the "b", but neither "c" nor "!" follows.
    EXPECT_EQ(Trace(), "ab~");
    EXPECT_FALSE(handle.IsRunning());
  }
  EXPECT_EQ(App().Routines().Count(), 0);
}

TEST_F(RoutineTest, DisablingInTheFirstStepEndsTheRoutineToo) {
  auto& probe = New<Probe>();
  probe.StartRoutine(Steps([&] { probe.SetEnabled(false); }));
  RunFrames(2);
  EXPECT_EQ(Trace(), "ab~");
}

TEST_F(RoutineTest, StoppingUnwindsAtOnceAndSparesWhatStartsAfterwards) {
  Second().Start(After(NextFrame(), Steps([&] {
                         Second().StopAll();
                         Second().Start(Steps());
                       })));
  Second().Start(Steps());
  Trace();
  RunFrames();
  // "a" comes from the stopping routine, "~" from the one it stops, "ab" from the one it starts,
  // and then its own "b" and "~" follow.
  EXPECT_EQ(Trace(), "a~abb~");
  RunFrames();
  EXPECT_EQ(Trace(), "c~");
}

TEST_F(RoutineTest, ARoutineNeverRunsOnADestroyedOrInactiveOwner) {
  SceneObject& owner = NewObject();
  Second().Start(Steps(), &owner);
  owner.DestroyNow();
  RunFrames();
  EXPECT_EQ(Trace(), "ab~");

  auto& probe = New<Probe>();
  probe.Owner().SetActive(false);
  probe.StartRoutine(Steps());
  // Not even "~" is written, because the body never began.
  EXPECT_EQ(Trace(), "");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
  Second().Start(After(NextFrame(), Steps([] { throw std::runtime_error("step"); })));
  Second().Start([]() -> Routine {
    co_await WaitUntil([]() -> bool { throw std::runtime_error("condition"); });
  }());
  Second().Start(Steps());
  RunFrames(2);
  // "ab" is from the third routine's start. A frame later the first writes "a~" as it throws, and
  // the third still goes on with "c~".
  EXPECT_EQ(Trace(), "aba~c~");
  EXPECT_THAT(TakeProblems(), ElementsAre("step", "condition"));
}

TEST_F(RoutineTest, ATaskHandsItsResultOrFailureToWhoeverAwaitsIt) {
  EXPECT_EQ(Task(App().Tasks(), Answer(0)).Result(), 42);

  // The string comes in as a parameter because a coroutine keeps its parameters, while captures
  // would stay behind in the lambda.
  const auto caller = [](Task<int> slow, Task<int> failing, std::string& out) -> Routine {
    out += std::to_string(co_await slow.Await());
    try {
      co_await failing.Await();
    } catch (const std::runtime_error& failure) {
      out += failure.what();
    }
  };
  Second().Start(caller({App().Tasks(), Answer(1)}, {App().Tasks(), Answer(2)}, trace));
  RunFrames(4);
  EXPECT_EQ(Trace(), "42too slow");

  std::ignore = Task(App().Tasks(), Answer(2));  // Dropped at once, so it logs its failure.
  RunFrames(2);
  // There is one entry only, so the failure caught by the caller above was not logged as well.
  EXPECT_THAT(TakeProblems(), ElementsAre("too slow"));
}

}  // namespace
}  // namespace Korvalo::Engine
