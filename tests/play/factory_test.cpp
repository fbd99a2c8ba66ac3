#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content/factory/floor_plan.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "game/camera_controllers/camera_controller.h"
#include "support/play_test.h"

namespace Korvalo::Testing {
namespace {

using Content::FloorPlan::bandCount;
using Content::FloorPlan::pressCount;
using Drive::Button;
using Engine::Vec2;

class FactoryTest : public PlayTest {
 protected:
  FactoryTest() { game.options.isEditor = true; }  // No interstitials.

  /// Waits for the camera too.
  void OpenBand(int band) {
    Buy(fmt::format("Band{}Unlock", band));
    game.Run(1);
  }

  std::vector<Button> WorldButtons() {
    std::vector<Button> buttons = game.Look().buttons;
    std::erase_if(buttons, [](const Button& button) { return !button.worldCenter; });
    return buttons;
  }

  /// As far as a player could.
  void PanTo(float z) {
    const auto& limits =
        *game.App().Scenes().Find<Papermint::CameraControllers::CameraController>();
    Engine::Transform& camera = game.App().GetStage().camera->GetTransform();
    camera.SetCoordinate<Engine::Axis::Z>(std::clamp(z, limits.minZ, limits.maxZ));
  }

  /// Whether a touch there reaches the world, and in it a button of that name.
  bool Reaches(Vec2 fromTopLeft, const std::string& name) {
    Engine::Application& app = game.App();
    const Vec2 point = Drive::Flipped(fromTopLeft, app);
    const auto covers = [&](const Button& other) {
      return !other.worldCenter && Touch(other, {.center = fromTopLeft});
    };
    const auto hit = app.Physics().RayCast(app.GetStage().camera->ScreenPointToRay(point));
    return app.GetScreen().safeArea.Contains(point) &&
           std::ranges::none_of(Drive::ActiveButtons(app), covers) && hit &&
           hit->collider->Owner().Name() == name;
  }

  static bool Touch(const Button& a, const Button& b) {
    return glm::all(glm::lessThan(glm::abs(a.center - b.center), (a.size + b.size) / 2.0F));
  }

  void ExpectUsableButtons() {
    // By the shorter side, so that a landscape window is held to what a portrait one of the same
    // width shows.
    const Vec2 screen = game.device->screen.size;
    const float smallest = 40 * std::min(screen.x, screen.y) / 540;
    const std::vector<Button> all = WorldButtons();
    ASSERT_GE(all.size(), pressCount);
    for (const Button& distant : all) {
      PanTo(distant.worldCenter->z);
      const std::vector<Button> buttons = WorldButtons();
      const Button& button = *std::ranges::find(buttons, distant.worldCenter, &Button::worldCenter);
      SCOPED_TRACE(button.name);
      EXPECT_GE(std::min(button.size.x, button.size.y), smallest);
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        EXPECT_TRUE(Reaches(button.center + corner * button.size * 0.47F, button.name));
      }
      for (const Button& other : buttons) {
        EXPECT_TRUE(&other == &button || !Touch(button, other)) << "overlaps " << other.name;
      }
    }
  }
};

class FactoryButtonsTest : public FactoryTest,
                           public ::testing::WithParamInterface<Engine::IVec2> {};

TEST_P(FactoryButtonsTest, AreLargeApartAndWithinReachAtEveryBandCount) {
  constexpr std::array bought = {0, 1, 2, 3, 5, 6, 7};  // One stays on offer between two others.
  game.device->screen = Engine::Screen::Whole(GetParam());
  Start();
  ExpectUsableButtons();
  for (const int press : bought) Buy(fmt::format("Press{}Unlock", press));
  ExpectUsableButtons();
  for (int band = 1; band < bandCount; ++band) {
    SCOPED_TRACE(fmt::format("with {} bands", band + 1));
    OpenBand(band);
    ExpectUsableButtons();
    for (const int press : bought) Buy(fmt::format("Press{}Arm{}Unlock", press, band));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FactoryButtonsTest,
                         ::testing::Values(Engine::IVec2(540, 960), Engine::IVec2(1080, 2400),
                                           Engine::IVec2(960, 540), Engine::IVec2(1280, 720),
                                           Engine::IVec2(1200, 500)));

TEST_F(FactoryTest, TheFactoryFollowsTheFingerAlsoAfterTheWindowWasResized) {
  Start();
  game.device->screen = Engine::Screen::Whole({1080, 1920});
  game.Run(1);
  const auto tagX = [&] { return game.Look().Find("Press1Unlock")->center.x; };
  game.Down({800, 400});
  game.Move({700, 400});
  const float before = tagX();
  game.Move({500, 400});
  EXPECT_NEAR(before - tagX(), 200, 30);
}

TEST_F(FactoryTest, EveryStampLandsOnASheetAndEarnsWhatTheDisplayPromises) {
  constexpr double wholeStrokes = 7 * 8 * 0.4;  // Seconds; new presses take 7 or 8 ticks.
  Start();
  for (int band = 1; band < bandCount; ++band) OpenBand(band);
  // Each press outearns all before it, so one arm that misses is far outside the tolerance.
  for (int press = 0; press < pressCount; ++press) {
    Buy(fmt::format("Press{}Unlock", press));
    for (int band = 1; band < bandCount; ++band) {
      Buy(fmt::format("Press{}Arm{}Unlock", press, band));
    }
    game.Run(4);
    const Drive::Sight before = game.Look();
    game.Run(wholeStrokes, 20);
    const double earned = game.Look().currency - before.currency;
    EXPECT_NEAR(earned / wholeStrokes / before.incomePerSecond, 1, 1e-4) << "press " << press;
  }
}

}  // namespace
}  // namespace Korvalo::Testing
