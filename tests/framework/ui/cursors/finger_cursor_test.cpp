/*
 * Drives a finger image with simulated mouse input and checks where it sits on screen and how its
 * scale reacts to presses.
 */
#include "framework/ui/cursors/finger_cursor.h"

#include "support/screen_test.h"

namespace Korvalo::UI::Stars::Cursors {
namespace {

using Engine::Vec2;
using Testing::IsNear;

constexpr int mouse = Engine::PointerSystem::mouse;

class FingerCursorTest : public Testing::ScreenTest {
 protected:
  FingerCursorTest() {
    // Resting at 2 rather than 1 shows that the held scale is relative: 2 x 0.7 = 1.4.
    image.GetTransform().SetLocalScale(Engine::Vec3(2));
    image.Owner().Add<FingerCursor>();
    safeArea->Add<FingerCursorController>();
  }

  float SettledScale() {
    RunSeconds(0.15);
    return image.GetTransform().LocalScale().x;
  }

  Engine::Image& image = Engine::AddImage(
      *safeArea, "Finger", Engine::Layout::At(Engine::Anchor::bottomLeft, {}, {40, 40}), nullptr);
};

TEST_F(FingerCursorTest, StaysUnderTheMouseWhenTheScreenChanges) {
  Move({100, 700}, mouse);
  EXPECT_THAT(image.GetRectTransform().ScreenRect().Center(), IsNear(Vec2(100, 700)));
  Resize({1600, 900});
  EXPECT_THAT(image.GetRectTransform().ScreenRect().Center(), IsNear(Vec2(100, 700)));
}

TEST_F(FingerCursorTest, ShrinksWhileHeldAndTakesAClickWithinOneFrameForAPress) {
  Press({}, mouse);
  EXPECT_FLOAT_EQ(SettledScale(), 1.4F);
  Release({}, mouse);
  EXPECT_FLOAT_EQ(SettledScale(), 2);

  // This press goes straight to the pointers, so the release joins it in the same frame. The
  // cursor must still show the press and settles at 1.4, not 2.
  Pointers().Press(mouse, {});
  Release({}, mouse);
  EXPECT_FLOAT_EQ(SettledScale(), 1.4F);
}

}  // namespace
}  // namespace Korvalo::UI::Stars::Cursors
