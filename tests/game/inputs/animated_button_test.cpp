/*
 * Presses and releases a button through simulated touches, checking that the press animation
 * scales it and that the click still arrives.
 */
#include "game/inputs/animated_button.h"

#include "engine/ui/rect_tree.h"
#include "support/touch_test.h"

namespace Korvalo::Papermint::Inputs {
namespace {

using AnimatedButtonTest = Testing::TouchTest;

TEST_F(AnimatedButtonTest, ShrinksUnderTheFingerWithoutTakingTheClick) {
  Engine::SceneObject& screen = NewObject();
  Engine::MakeScreenCanvas(screen);
  Engine::Button& button =
      Engine::AddButton(screen, "Button", Engine::Layout::Stretched(), nullptr);
  // A starting scale other than 1 shows that the shrink is relative: 2 becomes 1.8, nine tenths of
  // the button's own scale, and release restores 2 rather than 1.
  button.GetTransform().SetLocalScale(Engine::Vec3(2));
  button.Owner().Add<AnimatedButton>();
  int clicks = 0;
  button.onClick.Add(button, [&] { ++clicks; });

  Press({200, 400});
  RunSeconds(0.1);
  EXPECT_THAT(button.GetTransform().LocalScale(), Testing::IsNear(Engine::Vec3(1.8F)));
  Release({200, 400});
  RunSeconds(0.1);
  EXPECT_THAT(button.GetTransform().LocalScale(), Testing::IsNear(Engine::Vec3(2)));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Korvalo::Papermint::Inputs
