/*
 * Records life-cycle hooks as text and compares their order over scenes, frames, templates and
 * whole runs. AddProbe attaches a Probe that notes its owner's name and the hook, then calls an
 * optional listener, through which a test can destroy, deactivate or throw in the middle of a
 * hook.
 */
#include "engine/core/run_store.h"
#include "engine/scene/template.h"
#include "engine/tweens/tweener.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace Korvalo::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::Probe;

class LifeCycleTest : public Testing::EngineTest {
 protected:
  ~LifeCycleTest() override { Restart(); }  // The probes write to `trace` as they go.

  Probe& AddProbe(SceneObject& object, int order = 0, Probe::Listener then = {}) {
    const auto record = [this, then](Probe& probe, std::string_view hook) {
      // Noted before the listener runs, so a hook that throws or destroys its own object is still
      // in the trace.
      trace += fmt::format("{}.{} ", probe.Owner().Name(), hook);
      if (then) then(probe, hook);
    };
    return object.Add<Probe>(record, order);
  }
  std::string Trace() { return std::exchange(trace, {}); }

  // The text is taken by value, as the coroutine needs it after the caller has moved on.
  Routine Note(Wait wait, std::string text) {
    co_await wait;
    trace += text;
  }

  std::string trace;
};

TEST_F(LifeCycleTest, ASceneWakesByExecutionOrderThenHierarchyAndSkipsInactiveObjects) {
  LoadScene([&](SceneObject& root) {
    AddProbe(root.AddChild("last"), 9);
    SceneObject& a = root.AddChild("a");
    // The child's probe is added before its parent's, yet the parent wakes first: with equal order
    // the hierarchy decides, not the time of adding.
    AddProbe(a.AddChild("child"));
    AddProbe(a);
    AddProbe(root.AddChild("off")).Owner().SetActive(false);
    // A disabled component still wakes and only misses its enable. One on an inactive object gets
    // neither until the object is activated.
    AddProbe(root.AddChild("disabled")).SetEnabled(false);
    AddProbe(root.AddChild("first"), -9);
  });
  EXPECT_EQ(Trace(),
            "first.wake first.enable a.wake a.enable child.wake child.enable disabled.wake "
            "last.wake last.enable ");
  App().Scenes().ActiveScene().Root().FindDescendant("off")->SetActive(true);
  EXPECT_EQ(Trace(), "off.wake off.enable ");
}

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrder) {
  Probe& probe = AddProbe(NewObject("p"));
  // Destroy waits for the end of the frame, so the probe still goes through all the phases first.
  probe.Owner().Destroy();
  // The work is registered in exactly the reverse of the order it must run in, so the order of
  // registration cannot make the test pass.
  probe.StartRoutine(Note(EndOfFrame(), "end "));
  App().Tweens().DelayedCall(probe, 0, [&] { trace += "late "; }).SetLate();
  App().Tweens().DelayedCall(probe, 0, [&] { trace += "tween "; });
  App().Tasks().Start(Note(NextFrame(), "task "));
  App().SecondScheduler().Start(Note(NextFrame(), "second "));
  probe.StartRoutine(Note(NextFrame(), "routine "));
  Trace();
  // A frame at 25 a second is long enough for two fixed steps.
  RunFrames(1, 25);
  EXPECT_EQ(Trace(),
            "p.first p.fixed p.fixed p.frame routine second task tween late end p.disable "
            "p.destroy ");
}

TEST_F(LifeCycleTest, HooksMayRemoveTheirOwnAndOtherObjectsOrThrow) {
  Handle<SceneObject> victim;
  AddProbe(NewObject("killer"), 0, [&](Probe& self, std::string_view hook) {
    if (hook != "frame") return;
    victim->DestroyNow();
    self.Owner().DestroyNow();
    // The name can still be read here, so an object destroyed in its own hook must last until that
    // hook is over.
    throw std::runtime_error(self.Owner().Name());
  });
  victim = AddProbe(NewObject("victim")).Owner();
  AddProbe(NewObject("shy"), 0, [](Probe& self, std::string_view hook) {
    if (hook == "frame") self.Owner().SetActive(false);
  });
  Trace();
  RunFrames(3, 1000);
  // The victim has no frame of its own, as the killer came first in the same phase. At 1000 frames
  // a second no fixed step falls due.
  EXPECT_EQ(Trace(),
            "killer.first victim.first shy.first killer.frame victim.disable victim.destroy "
            "killer.disable killer.destroy shy.frame shy.disable ");
  EXPECT_THAT(TakeProblems(), ElementsAre("killer"));
  EXPECT_FALSE(victim);
  EXPECT_THROW(victim->Name(), MissingReference);
}

TEST_F(LifeCycleTest, AChildMayDestroyItsParentWhileItIsBeingDestroyed) {
  const int before = App().ObjectCount();
  SceneObject& parent = NewObject();
  Probe& child = AddProbe(parent.AddChild("child"), 0, [&](Probe&, std::string_view hook) {
    // The parent takes its children along, including the one whose destruction is under way. The
    // final count shows that none was counted off twice.
    if (hook == "destroy") parent.DestroyNow();
  });
  child.Owner().DestroyNow();
  RunFrames();
  EXPECT_EQ(App().ObjectCount(), before);
}

TEST_F(LifeCycleTest, ATemplateIsCompleteBeforeItWakes) {
  const TemplateRef source = std::make_shared<Template>("made", [&](SceneObject& root) {
    AddProbe(root);
    trace += "built ";
  });
  SceneObject& made = source->Instantiate({1, 2, 3}, noRotation);
  // The probe was added before "built" was written, but wakes only after the builder has returned.
  EXPECT_EQ(Trace(), "built made.wake made.enable ");
  EXPECT_EQ(made.GetTransform().Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(Template::Of<Probe>("probe")->Is<Component>());
  // The template does carry a probe, but was made from a plain builder that names no component
  // type.
  EXPECT_FALSE(source->Is<Probe>());
}

TEST_F(LifeCycleTest, TimeStandsStillWhilePausedAndALongFrameIsCutShort) {
  AddProbe(NewObject("p"));
  Trace();
  App().SetPaused(true);
  RunFrames(5);
  App().SetPaused(false);
  EXPECT_EQ(Trace(), "p.pause p.resume ");

  App().GetTime().SetScale(0.5F);
  App().RunFrame(100);
  // The frame of 100 seconds counts as a third of one, and the five paused frames added nothing.
  // Game time gets half of that.
  EXPECT_DOUBLE_EQ(App().GetTime().Real(), 1.0 / 3);
  EXPECT_DOUBLE_EQ(App().GetTime().Game(), 1.0 / 6);
}

TEST_F(LifeCycleTest, ASecondRunInheritsNothing) {
  struct Counter {
    int value = 0;
  };
  // From here on the run leaves something in several places: a stored value, a live object, a
  // waiting routine and a log filter.
  PerRun<Counter>().value = 7;
  const Handle<Probe> probe = AddProbe(NewObject("p"));
  App().SecondScheduler().Start(Note(WaitForSeconds(1), "survived"));
  Log::SetFilter(LogType::Exception);
  RunFrames();
  Trace();

  Restart();
  EXPECT_EQ(App().GetTime().Game(), 0);
  // This goes well past the one-second wait, so a routine that had come through the restart would
  // have written its text.
  RunSeconds(2);
  EXPECT_EQ(Trace(), "p.quit p.disable p.destroy ");
  EXPECT_FALSE(probe);
  EXPECT_EQ(PerRun<Counter>().value, 0);
  EXPECT_EQ(Log::Filter(), LogType::Log);
}

}  // namespace
}  // namespace Korvalo::Engine
