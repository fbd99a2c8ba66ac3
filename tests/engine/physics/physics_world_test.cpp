/*
 * Places boxes and checks which one a ray meets first, by the name of the collider's owner. No
 * frame is run between a change and the cast after it, so moves, turns, scaling and deactivation
 * must show in the very next query.
 */
#include "engine/physics/physics_world.h"

#include "support/engine_test.h"

namespace Korvalo::Engine {
namespace {

class PhysicsWorldTest : public Testing::EngineTest {
 protected:
  SceneObject& Box(std::string name, Vec3 position, int layer, Vec3 size = Vec3(1)) {
    SceneObject& object = NewObject(std::move(name));
    object.layer = layer;
    object.GetTransform().SetLocalPosition(position);
    object.Add<BoxCollider>(size);
    return object;
  }

  std::string HitFromAbove(float x, float reach = PhysicsWorld::unlimited,
                           LayerMask mask = allLayers) {
    // The direction is deliberately not of length 1: reach is a distance in the world, not a
    // multiple of this vector.
    return Hit({{x, 10, 0}, {0, -3, 0}}, reach, mask);
  }

  std::string Hit(const Ray& ray, float reach = PhysicsWorld::unlimited,
                  LayerMask mask = allLayers) {
    const auto hit = App().Physics().RayCast(ray, reach, mask);
    return hit ? hit->collider->Owner().Name() : "nothing";
  }
};

TEST_F(PhysicsWorldTest, FindsTheNearestBoxWithinReachOnTheGivenLayers) {
  Box("low", {0, 0, 0}, 7);
  Box("high", {0, 5, 0}, 8);
  // The ray starts inside this box, which therefore does not count as a hit.
  Box("around the origin", {0, 10, 0}, 7);
  EXPECT_EQ(HitFromAbove(0), "high");
  // The mask 128 is 1 << 7, layer 7 alone. The top of "low" is at 0.5, so it lies 9.5 below the
  // start: within 9.6, but not within 9.4.
  EXPECT_EQ(HitFromAbove(0, 9.6F, 128), "low");
  EXPECT_EQ(HitFromAbove(0, 9.4F, 128), "nothing");
  EXPECT_EQ(HitFromAbove(0.6F), "nothing");
}

TEST_F(PhysicsWorldTest, SeesMovesTurnsAndDeactivationAtOnce) {
  SceneObject& parent = NewObject();
  SceneObject& first = Box("first", {9, 0, 0}, 0);
  SceneObject& plank = Box("plank", {0, 0, 0}, 0, {1, 1, 6});
  plank.SetParent(parent);
  EXPECT_EQ(HitFromAbove(2), "nothing");
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(HitFromAbove(2), "plank");
  // At 45 degrees the point x = 2 lies 1.41 to the side of the plank's middle line, and the plank
  // is only 0.5 wide to each side. Its upright bounding box reaches 2.47, so testing that alone
  // would report a hit.
  parent.GetTransform().SetLocalEulerAngles({0, 45, 0});
  EXPECT_EQ(HitFromAbove(2), "nothing");

  // This box also stood at x = 9, and only without it can the plank be the answer there.
  first.DestroyNow();
  parent.GetTransform().SetLocalPosition({9, 0, 0});
  EXPECT_EQ(HitFromAbove(9), "plank");
  parent.GetTransform().SetLocalScale(Vec3(0));
  EXPECT_EQ(HitFromAbove(9), "nothing");
  parent.GetTransform().SetLocalScale(Vec3(1));
  parent.SetActive(false);
  EXPECT_EQ(HitFromAbove(9), "nothing");
}

TEST_F(PhysicsWorldTest, FindsBoxesFarAwayLargeOrMovedAcrossTheWorld) {
  SceneObject& traveller = Box("traveller", {0, 0, 0}, 0);
  Box("floor", {0, -5, 0}, 0, {1000, 1, 1000});
  for (int i = 1; i <= 40; ++i) Box(fmt::format("far {}", i), {i * 97.0F, 0, i * 61.0F}, 0);
  EXPECT_EQ(HitFromAbove(0), "traveller");

  traveller.GetTransform().SetLocalPosition({-300, 0, 250});
  // The ray at the old place must now pass through to the floor, whose top is at -4.5.
  EXPECT_EQ(HitFromAbove(0), "floor");
  EXPECT_EQ(Hit({{-300, 10, 250}, {0, -1, 0}}, 20), "traveller");
  EXPECT_EQ(Hit({{40 * 97, 10, 40 * 61}, {0, -1, 0}}, 20), "far 40");
  // Along the ground, through a great many squares.
  EXPECT_EQ(Hit({{-1000, 0, 250}, {1, 0, 0}}), "traveller");
}

// Most of the layer at once, as a carrier full of boxes moves.
TEST_F(PhysicsWorldTest, FindsARowOfBoxesWhereItsCarrierTookIt) {
  SceneObject& carrier = NewObject();
  std::vector<SceneObject*> row;
  for (int i = 0; i < 20; ++i) {
    row.push_back(&Box(fmt::format("row {}", i), {0, 0, i * 2.0F}, 0));
    row.back()->SetParent(carrier);
  }
  Box("standing", {0, 0, 100}, 0);
  const auto hitAt = [this](float x, float z) { return Hit({{x, 10, z}, {0, -1, 0}}, 20); };
  // Listed one at a time under the cells where each stands.
  for (SceneObject* box : row) {
    // Setting the position a box already has still counts as a move of that box alone, and must
    // not lose it.
    box->GetTransform().SetLocalPosition(box->GetTransform().LocalPosition());
    // The row is spaced by 2, so z = 30 is where box 15 stands.
    EXPECT_EQ(hitAt(0, 30), "row 15");
  }

  carrier.GetTransform().SetLocalPosition({50, 0, 0});
  EXPECT_EQ(hitAt(0, 30), "nothing");
  EXPECT_EQ(hitAt(50, 30), "row 15");
  EXPECT_EQ(hitAt(0, 100), "standing");

  // Each on its own again, from where the row was listed anew.
  row[15]->GetTransform().SetLocalPosition({-50, 0, 0});
  // The local x of -50 cancels the carrier's 50, which puts box 15 at the world's origin and
  // leaves its old place empty.
  EXPECT_EQ(hitAt(50, 30), "nothing");
  EXPECT_EQ(hitAt(0, 0), "row 15");
  carrier.SetActive(false);
  EXPECT_EQ(hitAt(0, 0), "nothing");
  EXPECT_EQ(hitAt(0, 100), "standing");
}

}  // namespace
}  // namespace Korvalo::Engine
