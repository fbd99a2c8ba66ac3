/*
 * Runs tweens, delayed calls, sequences and paths on scene objects at chosen frame rates and
 * checks values, callback order and clean-up. Tweens are started through the fixture and move only
 * as frames run. Callbacks append letters to a shared trace, which the tests compare as a whole,
 * so a missing, repeated or misplaced call shows up at once. Many tests use coarse frames on
 * purpose, since several events then fall due within a single frame.
 */
#include "engine/tweens/tweener.h"

#include "support/engine_test.h"
#include "support/matchers.h"

namespace Korvalo::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::IsAt;

class TweenerTest : public Testing::EngineTest {
 protected:
  Tweener& Tweens() { return App().Tweens(); }
  Transform& NewTransform() { return NewObject().GetTransform(); }
  // The letter is copied into the callback, but the trace is reached through the fixture.
  std::function<void()> Note(char letter) {
    return [this, letter] { trace += letter; };
  }

  std::string trace;
};

TEST_F(TweenerTest, ReadsItsStartValueWhenItStartsAndDefaultsToOutQuad) {
  Transform& target = NewTransform();
  Tweens().LocalMoveX(target, 10, 1).SetDelay(1).OnComplete(Note('c'));
  RunSeconds(0.5);
  // Changes the start during the delay. The tween begins at 1 s from X = 2, and halfway OutQuad
  // gives 1 - 0.5 * 0.5 = 0.75, so X is 2 + 8 * 0.75 = 8. Y stays 7, as only X is driven.
  target.SetLocalPosition({2, 7, 0});
  RunSeconds(1);
  EXPECT_THAT(target.Position(), IsAt(8, 7, 0));
  RunSeconds(0.5);
  EXPECT_EQ(target.Position(), Vec3(10, 7, 0));
  EXPECT_EQ(trace, "c");
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenerTest, MoveZIsInWorldSpaceUnderAnyParent) {
  SceneObject& parent = NewObject();
  parent.GetTransform().SetLocalPosition({4, 1, -3});
  parent.GetTransform().SetLocalEulerAngles({0, 40, 10});
  parent.GetTransform().SetLocalScale(Vec3(2));
  Transform& target = parent.AddChild("child").GetTransform();
  // World Z goes from the parent's -3 to 5, which is 1 at half time. World X and Y must hold,
  // although under a turned parent this changes several local coordinates.
  Tweens().MoveZ(target, 5, 1).SetEase(Ease::Linear);
  RunSeconds(0.5);
  EXPECT_THAT(target.Position(), IsAt(4, 1, 1));
}

TEST_F(TweenerTest, ALoopingCallKeepsTimeForAnHourAtAnyFrameRate) {
  const std::vector<std::vector<double>> rhythms{
      {1.0 / 10}, {1.0 / 30}, {1.0 / 60}, {1.0 / 144}, {0.003, 0.33, 0.017, 0.21, 0.05}};
  for (const std::vector<double>& steps : rhythms) {
    // Starts time over for each rhythm; the loop below runs on game time and the counts assume a
    // full hour.
    Restart();
    int slow = 0;
    int fast = 0;
    Tweens().DelayedCall(NewObject(), 0.4F, [&] { ++slow; }).SetLoops(Tween::forever).SetLate();
    Tweens().DelayedCall(NewObject(), 0.0625F, [&] { ++fast; }).SetLoops(Tween::forever);
    for (std::size_t i = 0; App().GetTime().Game() < 3600; ++i) {
      App().RunFrame(steps[i % steps.size()]);
    }
    // 3600 s / 0.4 s = 9000 calls, with one allowed for the edge. Error that built up with each
    // loop would go far beyond that. The fast call is due 16 times a second, so frames of 0.33 s
    // must fire it several times.
    EXPECT_NEAR(slow, 9000, 1) << steps[0];
    EXPECT_NEAR(fast, App().GetTime().Game() * 16, 1) << steps[0];
  }
}

TEST_F(TweenerTest, AChainOfTweensKeepsTimeAcrossCoarseFrames) {
  Transform& target = NewTransform();
  Tweens().DelayedCall(target, 0.25F,
                       [&] { Tweens().LocalMoveX(target, 1, 1).SetEase(Ease::Linear); });
  // Three frames end at 0.3 s, but the call was due at 0.25 s. The move it starts is credited with
  // the 0.05 s left over, not started from zero at the frame's end.
  RunFrames(3, 10);
  EXPECT_THAT(target.Position(), IsAt(0.05, 0, 0));
}

TEST_F(TweenerTest, ASequenceFiresEachCallbackOnceAndInOrderAtAnyFrameRate) {
  // The sequence lasts 0.2 + 0.05 + 0.01 = 0.26 s. At 3 frames a second all of it fits into the
  // first frame, and the order must hold even there.
  for (const double rate : {3.0, 60.0, 1000.0}) {
    Transform& target = NewTransform();
    Tweens()
        .NewSequence(target)
        .AppendCallback(Note('a'))
        .Append(Tweens().LocalMoveX(target, 4, 0.05F).OnComplete(Note('b')))
        .Join(Tweens().Scale(target, Vec3(3), 0.1F).SetLoops(2, LoopType::Yoyo))
        .AppendCallback([&] { trace += target.LocalScale() == Vec3(1) ? 'c' : '?'; })
        .AppendInterval(0.05F)
        .Append(Tweens().LocalMove(target, {4, 2, 0}, 0.01F))
        .AppendCallback(Note('d'))
        .OnComplete(Note('e'));
    RunSeconds(1, rate);
    // Takes the trace and empties it for the next rate.
    EXPECT_EQ(std::exchange(trace, {}), "abcde") << rate;
    EXPECT_EQ(target.Position(), Vec3(4, 2, 0));
  }
}

TEST_F(TweenerTest, KillFindsTweensByIdOrTargetAndMayCompleteThem) {
  Transform& target = NewTransform();
  SceneObject& id = NewObject();
  const Tween byId = Tweens().LocalMoveX(target, 1, 1).SetId(id).OnComplete(Note('i'));
  const Tween other = Tweens().Scale(target, Vec3(2), 1).OnComplete(Note('o'));
  const Sequence sequence = Tweens().NewSequence(NewObject()).Append(Tweens().MoveZ(target, 1, 1));
  Tweens().Kill(id);
  EXPECT_FALSE(byId.IsActive());
  EXPECT_TRUE(other.IsActive());

  // Completing puts the scale at its end value and fires 'o'. The sequence survives, though the
  // tween inside it moves this target, because the sequence itself has another one.
  Tweens().Kill(target, KillMode::Complete);
  EXPECT_EQ(target.LocalScale(), Vec3(2));
  EXPECT_TRUE(sequence.IsActive());
  RunSeconds(2);
  EXPECT_EQ(trace, "o");
  EXPECT_EQ(target.Position(), Vec3(0, 0, 1));

  const Tween successor = Tweens().LocalMoveX(target, 1, 1);
  // Handles of tweens that have ended must do nothing, above all not to a tween started later.
  for (const Tween& stale : {byId, other, Tween(sequence)}) stale.Kill();
  EXPECT_TRUE(successor.IsActive());
}

TEST_F(TweenerTest, CallbacksMayDestroyKillStartOrThrow) {
  SceneObject& doomed = NewObject();
  SceneObject& owner = NewObject();
  Tweens().DelayedCall(owner, 0.1F, [] { throw std::runtime_error("callback"); });
  Tweens().DelayedCall(owner, 0.1F, [&] {
    // Starting this many tweens from within a callback can make the tweener's storage grow while
    // it is being updated.
    for (int i = 0; i < 500; ++i) Tweens().Scale(owner.GetTransform(), Vec3(2), 0.1F);
  });
  // Kills its own tween too, so eight of the nine loops never run, and the call queued after it
  // for the same moment is dropped.
  Tweens().DelayedCall(owner, 0.1F, [&] { trace += 'k', Tweens().Kill(owner); }).SetLoops(9);
  Tweens().DelayedCall(owner, 0.1F, Note('?'));
  Tweens()
      .NewSequence(NewObject())
      .AppendCallback([&] { trace += 'd', doomed.DestroyNow(); })
      .Append(Tweens().LocalMoveX(doomed.GetTransform(), 1, 0.1F))
      .AppendCallback(Note('?'));
  RunSeconds(2, 3);
  EXPECT_EQ(trace, "kd");
  EXPECT_THAT(TakeProblems(), ElementsAre("callback"));
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenerTest, ATweenMayDestroyItsOwnTargetFromItsCallback) {
  SceneObject& moved = NewObject();
  Tweens().Scale(moved.GetTransform(), Vec3(2), 0.1F).OnComplete([&] {
    trace += 'm', moved.DestroyNow();
  });
  SceneObject& ticking = NewObject();
  // A frame of a third of a second holds three rounds of this call, yet only one 't' may appear,
  // since its target is gone after the first.
  Tweens()
      .DelayedCall(ticking, 0.1F, [&] { trace += 't', ticking.DestroyNow(); })
      .SetLoops(Tween::forever);
  SceneObject& owner = NewObject();
  Tweens()
      .NewSequence(owner)
      .AppendCallback([&] { trace += 's', owner.DestroyNow(); })
      .AppendInterval(0.1F)
      .AppendCallback(Note('?'));
  RunFrames(3, 3);
  // The sequence's callback is due at once and the others at 0.1 s, yet 's' comes last: within a
  // frame, tweens run in the order they were made.
  EXPECT_EQ(trace, "mts");
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenerTest, APathPassesItsWaypointsAtEvenSpeedLookingAhead) {
  Transform& target = NewTransform();
  const std::vector<Vec3> waypoints{{0, 0, 2}, {0, 1, 6}, {4, 1, 9}, {10, 1, 9}};
  Tweens().Path(target, waypoints, 1, {.lookAhead = 0.01F}).SetEase(Ease::Linear);
  std::vector<float> steps;
  float nearest = 9;
  for (int i = 0; i < 100; ++i) {
    const Vec3 before = target.Position();
    RunFrames(1, 100);
    steps.push_back(glm::distance(before, target.Position()));
    nearest = std::min(nearest, glm::distance(target.Position(), waypoints[1]));
    // A dot product of 0.98 allows about 11 degrees between where it faces and where it has just
    // moved.
    EXPECT_GT(glm::dot(target.Forward(), glm::normalize(target.Position() - before)), 0.98F);
  }
  EXPECT_LT(std::ranges::max(steps) / std::ranges::min(steps), 1.2F);
  // The path is at least 17 long, so steps are about 0.17 and the nearest one may miss a waypoint
  // by half of that.
  EXPECT_LT(nearest, 0.1F);
  EXPECT_EQ(target.Position(), waypoints.back());

  // A path that is only where its object already stands has no curve to follow.
  const std::vector<Vec3> standing{waypoints.back()};
  Tweens().Path(target, standing, 1, {.lookAhead = 0.01F});
  RunFrames(50, 100);
  EXPECT_EQ(target.Position(), waypoints.back());
}

TEST_F(TweenerTest, APathThatGoesBackPassesThePointsThatItPassedOnTheWayOut) {
  Transform& target = NewTransform();
  const std::vector<Vec3> waypoints{{0, 0, 2}, {0, 1, 6}, {4, 1, 9}, {10, 1, 9}};
  Tweens()
      .Path(target, waypoints, 1, {.lookAhead = 0.01F})
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  std::vector<Vec3> out;
  std::vector<Quat> outTurns;
  for (int i = 0; i < 3; ++i) {
    RunFrames(1, 4);
    out.push_back(target.Position());
    outTurns.push_back(target.Rotation());
  }
  // Two frames pass the turning point, from 0.75 s to 1.25 s, where the way back is again at 0.75
  // of the path. Quarters are exact in binary, so the poses can be compared for equality.
  RunFrames(2, 4);
  for (int i = 2; i >= 0; --i) {
    EXPECT_EQ(target.Position(), out[i]) << i;
    EXPECT_EQ(target.Rotation(), outTurns[i]) << i;
    RunFrames(1, 4);
  }
}

TEST_F(TweenerTest, PunchShakeAndAReturningCurveEndWhereTheyBegan) {
  Transform& punched = NewTransform();
  Transform& shaken = NewTransform();
  Transform& popped = NewTransform();
  Tweens().PunchScale(punched, Vec3(1.25F), 0.3F, {.vibrato = 4});
  Tweens().ShakePosition(shaken, 0.3F, {.strength = 0.25F, .vibrato = 25});
  // The curve's span of 2 is fitted to the 0.3 s of the tween. Its peak of 1 falls at half time,
  // for a scale of 2, and its end at 0 brings the scale back to 1.
  Tweens().Scale(popped, Vec3(2), 0.3F).SetEase(Curve{{0, 0}, {1, 1}, {2, 0}});
  RunSeconds(0.15);
  EXPECT_THAT(punched.LocalScale(), IsAt(2.25, 2.25, 2.25));
  EXPECT_THAT(glm::length(shaken.Position()),
              ::testing::AllOf(::testing::Gt(0), ::testing::Le(0.25)));
  EXPECT_THAT(popped.LocalScale(), IsAt(2, 2, 2));
  RunSeconds(0.15);
  // Exact equality: no trace of the punch or the shake may remain at the end.
  EXPECT_EQ(punched.LocalScale(), Vec3(1));
  EXPECT_EQ(shaken.Position(), Vec3(0));
  EXPECT_EQ(popped.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Korvalo::Engine
