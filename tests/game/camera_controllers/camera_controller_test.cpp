/*
 * Moves a camera by buying bands and by sending pan events, then compares where it comes to rest.
 * Pans act on Z, while opened bands shift X and Y. The fixture supplies a large collider on the
 * controller's layer, without which a pan has no effect.
 */
#include "game/camera_controllers/camera_controller.h"

#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

using CameraControllers::CameraController;
using Testing::IsNear;

class CameraControllerTest : public SmallFactoryTest {
 protected:
  CameraControllerTest() {
    Launch();
    backdrop.layer = CameraController::cameraControllerLayer;
    backdrop.GetTransform().SetPosition({0, 0, 200});
    backdrop.Add<Engine::BoxCollider>(Engine::Vec3(1000, 1000, 1));
    auto& controller = New<CameraController>();
    controller.minZ = -45;
    controller.maxZ = -15;
    controller.panSpeed = 0.05F;
    // Lets the opening movement finish, so that tests start from a camera at rest.
    RunSeconds(1.1);
  }

  Engine::Vec3 Position() { return Camera().GetTransform().Position(); }

  /// Drags from Z -20 by `pixels` and lets go `flick` pixels further on.
  float ZAfterPan(float pixels, float flick) {
    namespace Events = Korvalo::Systems::Input::Events;
    // Each pan starts from the same spot, which makes the cases independent of their order.
    Camera().GetTransform().SetPosition({10, 9.5F, -20});
    Engine::PointerEventData finger{.position = {200, 400}};
    EventManager::Send(Events::PanBeganEvent::Create(finger));
    finger.delta.x = pixels;
    finger.position.x += pixels;
    EventManager::Send(Events::PanExecutingEvent::Create(finger));
    finger.position.x += flick;
    EventManager::Send(Events::PanEndedEvent::Create(finger));
    RunSeconds(1.1);
    return Position().z;
  }

  Engine::SceneObject& backdrop = NewObject();
};

TEST_F(CameraControllerTest, BacksAwayAsBandsOpen) {
  EXPECT_THAT(Position(), IsNear(Engine::Vec3(10, 9.5, -20)));
  Buy({"Band1Unlock", "Band2Unlock"});
  RunSeconds(1);
  EXPECT_THAT(Position(), IsNear(Engine::Vec3(14, 10.5, -20)));
}

TEST_F(CameraControllerTest, PansAndGlidesWithinItsLimits) {
  const struct {
    // Dragging moves Z by 0.05 a pixel: 40 pixels give -20 - 2 = -22. A flick adds 0.25 a pixel,
    // so 60 give -35, but 10 are too few to count and 200 are held to a glide of 20. The result
    // stays between -45 and -15.
    float pixels, flick, z;
  } cases[]{{40, 0, -22},  {-400, 0, -15},  {40, 10, -22},  {0, 60, -35},
            {0, 200, -40}, {200, 200, -45}, {100, -20, -20}};
  for (const auto& each : cases) {
    EXPECT_NEAR(ZAfterPan(each.pixels, each.flick), each.z, 1e-4)
        << each.pixels << " then " << each.flick;
  }

  backdrop.SetActive(false);
  EXPECT_EQ(ZAfterPan(40, 60), -20);
}

}  // namespace
}  // namespace Korvalo::Papermint
