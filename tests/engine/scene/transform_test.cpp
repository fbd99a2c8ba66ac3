#include "engine/scene/transform.h"

#include "support/engine_test.h"

namespace Korvalo::Engine {
namespace {

using TransformTest = Testing::EngineTest;

/// The world pose is kept between reads, so a read must never hide a later move of a parent.
TEST_F(TransformTest, WorldPoseFollowsEveryMoveOfAParentAfterItWasRead) {
  SceneObject& base = NewObject("Base");
  SceneObject& arm = NewObject("Arm");
  SceneObject& hand = NewObject("Hand");
  arm.SetParent(base);
  hand.SetParent(arm);
  Transform& pose = hand.GetTransform();
  pose.SetLocalPosition({0, 0, 1});
  const auto expectTurnedBy = [&](float degrees) {
    EXPECT_NEAR(glm::angle(pose.Rotation() * glm::inverse(Euler({0, degrees, 0}))), 0, 1e-4F);
    EXPECT_NEAR(glm::distance(pose.Position(), Euler({0, degrees, 0}) * worldForward), 0, 1e-5F);
  };

  expectTurnedBy(0);
  const std::uint64_t unmoved = pose.Revision();
  EXPECT_EQ(pose.Revision(), unmoved);
  // Only the rotations read between the turns.
  base.GetTransform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(glm::angle(pose.Rotation() * glm::inverse(Euler({0, 90, 0}))), 0, 1e-4F);
  arm.GetTransform().SetLocalEulerAngles({0, 45, 0});
  expectTurnedBy(135);
  EXPECT_NE(pose.Revision(), unmoved);

  // Only the positions read between the turns.
  arm.GetTransform().SetLocalEulerAngles({0, 0, 0});
  EXPECT_NEAR(glm::distance(pose.Position(), Euler({0, 90, 0}) * worldForward), 0, 1e-5F);
  arm.GetTransform().SetLocalEulerAngles({0, -30, 0});
  expectTurnedBy(60);

  hand.SetParent(base, false);
  expectTurnedBy(90);
}

/// Its own rotation and scale are kept as a matrix too, which must follow their every change.
TEST_F(TransformTest, OwnTurnsAndScalesShowInTheWorldMatrixAfterItWasRead) {
  SceneObject& base = NewObject("Base");
  SceneObject& other = NewObject("Other");
  SceneObject& sheet = NewObject("Sheet");
  base.GetTransform().SetLocalPosition({1, 0, 0});
  base.GetTransform().SetLocalScale(Vec3(2));
  other.GetTransform().SetLocalEulerAngles({30, 0, 0});
  sheet.SetParent(base, false);
  Transform& pose = sheet.GetTransform();
  pose.SetLocalPosition({0, 0, 1});
  const auto expectMatrix = [&](const Mat4& expected) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(glm::distance(pose.LocalToWorld()[i], expected[i]), 0, 1e-5F) << i;
    }
  };
  const Mat4& outer = base.GetTransform().LocalToWorld();

  expectMatrix(outer * Compose({0, 0, 1}, noRotation, Vec3(1)));
  pose.SetLocalRotation(Euler({0, 90, 0}));
  expectMatrix(outer * Compose({0, 0, 1}, Euler({0, 90, 0}), Vec3(1)));
  pose.SetLocalScale({1, 3, 1});
  expectMatrix(outer * Compose({0, 0, 1}, Euler({0, 90, 0}), {1, 3, 1}));
  // Keeping its pose in the world, it takes a rotation and a scale of its new parent's making.
  const Mat4 kept = pose.LocalToWorld();
  sheet.SetParent(other, true);
  expectMatrix(kept);
  EXPECT_NE(pose.LocalScale(), Vec3(1, 3, 1));
}

// A coordinate set alone is worked out from the parent's matrix in this very way, and the pictures
// are made from these bits.
TEST_F(TransformTest, TheWorldMatrixIsTheParentsAppliedToTheOwnPoseBitForBit) {
  SceneObject& base = NewObject("Base");
  SceneObject& sheet = NewObject("Sheet");
  sheet.SetParent(base);
  base.GetTransform().SetLocalPosition({1.1F, -2.3F, 0.7F});
  base.GetTransform().SetLocalEulerAngles({13, 71, -29});
  base.GetTransform().SetLocalScale({0.9F, 1.3F, 0.7F});
  Transform& pose = sheet.GetTransform();
  pose.SetLocalEulerAngles({-40, 5, 170});
  pose.SetLocalScale({1.7F, 0.3F, 2.9F});
  const Mat4& outer = base.GetTransform().LocalToWorld();
  for (const Vec3 position :
       {Vec3(-0.0F, 0, 0), Vec3(0.37F, -1.9F, 0.85F), Vec3(1e6F, 3, -7e-4F)}) {
    pose.SetLocalPosition(position);
    const Mat4& matrix = pose.LocalToWorld();
    EXPECT_EQ(Vec3(matrix[3]), TransformPoint(outer, position));
    const Mat3 basis = glm::mat3_cast(pose.LocalRotation());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(matrix[i], Vec4(TransformVector(outer, basis[i] * pose.LocalScale()[i]), 0)) << i;
    }
    EXPECT_EQ(matrix[3].w, 1);
  }
}

// A move alone keeps the world matrix's rotation and scale columns as they were; a turn or a scale
// of the object or of anything above it, and a new parent, have them worked out again.
TEST_F(TransformTest, TheRotationAndScaleColumnsAreKeptOnlyThroughMoves) {
  SceneObject& base = NewObject("Base");
  SceneObject& band = NewObject("Band");
  SceneObject& other = NewObject("Other");
  SceneObject& sheet = NewObject("Sheet");
  band.SetParent(base);
  sheet.SetParent(band);
  Transform& pose = sheet.GetTransform();
  pose.SetLocalEulerAngles({0, 30, 0});
  pose.SetLocalScale({1, 2, 1});
  const auto expectColumns = [&](const SceneObject& parent) {
    const Mat4& outer = parent.GetTransform().LocalToWorld();
    const Mat3 basis = glm::mat3_cast(pose.LocalRotation());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(pose.LocalToWorld()[i],
                Vec4(TransformVector(outer, basis[i] * pose.LocalScale()[i]), 0))
          << i;
    }
    EXPECT_EQ(Vec3(pose.LocalToWorld()[3]), TransformPoint(outer, pose.LocalPosition()));
  };

  expectColumns(band);
  const std::uint64_t still = pose.BasisRevision();
  pose.SetLocalPosition({1, 2, 3});
  band.GetTransform().SetLocalPosition({0, 0, 5});
  expectColumns(band);
  EXPECT_EQ(pose.BasisRevision(), still);

  base.GetTransform().SetLocalEulerAngles({0, 90, 0});
  expectColumns(band);
  EXPECT_NE(pose.BasisRevision(), still);
  base.GetTransform().SetLocalScale(Vec3(2));
  expectColumns(band);
  pose.SetLocalRotation(Euler({10, 0, 0}));
  expectColumns(band);

  // Another parent whose columns were worked out as often hides nothing either.
  Transform& turned = other.GetTransform();
  for (float degrees = 1; turned.BasisRevision() < band.GetTransform().BasisRevision(); ++degrees) {
    turned.SetLocalEulerAngles({0, 0, degrees});
  }
  ASSERT_EQ(turned.BasisRevision(), band.GetTransform().BasisRevision());
  sheet.SetParent(other, false);
  expectColumns(other);
}

}  // namespace
}  // namespace Korvalo::Engine
