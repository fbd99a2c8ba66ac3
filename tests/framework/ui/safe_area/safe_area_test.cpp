/*
 * Changes the device's screen and safe area and checks the rectangle that a stretched panel ends
 * up with. Each test adds the panel through the fixture, except the last, which leaves out the
 * rectangle on purpose.
 */
#include "framework/ui/safe_area/safe_area.h"

#include <cmath>

#include "engine/ui/rect_tree.h"
#include "support/touch_test.h"

namespace Korvalo::SafeAreaContents {
namespace {

using Engine::Vec2;
using ::testing::ElementsAre;
using Testing::IsNear;

class SafeAreaTest : public Testing::TouchTest {
 protected:
  SafeArea& AddPanel() {
    panel = Engine::AddRect(Engine::MakeScreenCanvas(NewObject()).Owner(), "Panel",
                            Engine::Layout::Stretched());
    return panel->Owner().Add<SafeArea>();
  }

  void ExpectPanelBetween(Vec2 min, Vec2 max) {
    EXPECT_THAT(panel->ScreenRect().Min(), IsNear(min));
    EXPECT_THAT(panel->ScreenRect().Max(), IsNear(max));
  }

  Engine::Handle<Engine::RectTransform> panel;
};

TEST_F(SafeAreaTest, FollowsEachChangeOfTheScreenOnceOnTheAxesThatConform) {
  device->screen.safeArea = {0, 20, 540, 900};
  SafeArea& safeArea = AddPanel();
  ExpectPanelBetween({0, 20}, {540, 920});

  safeArea.ConformY = false;
  safeArea.Logging = true;
  device->screen = {{960, 540}, {40, 10, 900, 530}};
  // Three frames run but one message is expected, so the area is applied on a change and not on
  // each frame. Y does not conform and therefore spans the full 0 to 540.
  RunFrames(3);
  ExpectPanelBetween({40, 0}, {940, 540});
  EXPECT_THAT(TakeInfos(), ElementsAre("New safe area applied to Panel: x=40, y=0, w=900, h=540 on "
                                       "full extents w=960, h=540"));
}

TEST_F(SafeAreaTest, AnUnusableAreaLeavesThePanelAlone) {
  AddPanel();
  // A negative origin and a NaN are both refused, and the panel keeps the full screen.
  for (const float x : {-5.0F, NAN}) {
    device->screen.safeArea = {x, 20, 500, 900};
    RunFrames();
    ExpectPanelBetween({0, 0}, {540, 960});
  }
}

TEST_F(SafeAreaTest, SimulatesAPhoneInEditorRunsOnly) {
  SafeArea::SetSim(SimDevice::Pixel3XL_LSR);
  AddPanel();
  // Outside the editor the simulated device has no effect.
  ExpectPanelBetween({0, 0}, {540, 960});

  options.isEditor = true;
  Restart();
  SafeArea::SetSim(SimDevice::Pixel3XL_LSR);
  AddPanel();
  ExpectPanelBetween({0, 0}, {540, 904.54F});
  Resize({1000, 500});
  // The same share is cut off in both orientations, about 5.777%: at the top in portrait, 960 -
  // 55.46 = 904.54, and at the left in landscape, 1000 x 0.05777 = 57.77.
  ExpectPanelBetween({57.77F, 0}, {1000, 500});
}

TEST_F(SafeAreaTest, WithoutARectangleItDestroysItsObject) {
  const Engine::Handle<Engine::SceneObject> object = New<SafeArea>().Owner();
  RunFrames();
  EXPECT_FALSE(object);
  EXPECT_THAT(TakeProblems(),
              ElementsAre("Cannot apply safe area - no RectTransform found on Object"));
}

}  // namespace
}  // namespace Korvalo::SafeAreaContents
