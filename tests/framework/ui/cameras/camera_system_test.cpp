/*
 * Checks that the camera system looks up the UI camera by tag, carries points from the main
 * camera's view to the UI camera's, and shakes the main camera without moving it for good.
 */
#include "framework/ui/cameras/camera_system.h"

#include "support/screen_test.h"

namespace Korvalo::Systems::Cameras {
namespace {

using Engine::Vec3;
using Testing::IsNear;

class CameraSystemTest : public Testing::ScreenTest {
 protected:
  SystemRef<CameraSystem> cameras;
};

TEST_F(CameraSystemTest, ADestroyedCameraIsNoneUntilAnotherCarriesItsTag) {
  EXPECT_EQ(uiCamera, cameras->UICamera());
  uiCamera->Owner().DestroyNow();
  EXPECT_EQ(cameras->UICamera(), nullptr);

  Engine::Camera& next = AddCamera(NewObject(), uiCameraTag, {});
  // The null answer must not stick: the next lookup has to find the new camera.
  EXPECT_EQ(cameras->UICamera(), &next);
}

TEST_F(CameraSystemTest, APointKeepsItsPlaceInTheViewFromOneCameraToTheOther) {
  const Vec3 point = Engine::TransformPoint(mainCamera->GetTransform().LocalToWorld(), {1, 2, 7});
  EXPECT_THAT(cameras->FromMainWorldPointToUIWorldPoint(point), IsNear(Vec3(1, -498, 7)));
}

TEST_F(CameraSystemTest, OverlappingShakesEndWhereTheFirstBegan) {
  const Engine::Transform& pose = mainCamera->GetTransform();
  const Vec3 start = pose.Position();
  cameras->Shake();
  RunFrames(5);
  EXPECT_THAT(pose.Position(), ::testing::Not(IsNear(start)));

  // The second shake starts from a displaced pose. Had it taken that pose as its origin, the exact
  // comparison below would fail.
  cameras->Shake();
  RunSeconds(1.1);
  EXPECT_EQ(pose.Position(), start);
}

}  // namespace
}  // namespace Korvalo::Systems::Cameras
