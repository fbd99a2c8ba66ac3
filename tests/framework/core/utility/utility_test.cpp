/*
 * Checks small math, transform, list and drawing helpers against values that can be worked out by
 * hand. The tests share nothing beyond the engine fixture. Their inputs are ones where a different
 * convention would show, such as angles that wrap, a turned and scaled parent or excluded list
 * entries.
 */
#include <set>

#include "framework/core/utility/ease_function_helper.h"
#include "framework/core/utility/korva_gizmos.h"
#include "framework/core/utility/list_extentions.h"
#include "framework/core/utility/non_drawing_graphic.h"
#include "framework/core/utility/transform_data.h"
#include "framework/core/utility/vector_extentions.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace Korvalo::Utility::Extentions {
namespace {

using Engine::Vec3;
using Testing::IsAt;
using UtilityTest = Testing::EngineTest;

TEST_F(UtilityTest, TheEasingCurvesHaveTheirStandardValues) {
  using namespace Utilities::EaseFunctionHelper;
  // EaseOutCubic(0.3) is 1 - 0.7^3 = 0.657. Calls with three numbers take start, end and position.
  // Slerp goes the short way round: 350 to 10 is 20 degrees forward, and a quarter of that gives
  // 355. Linear(2) shows the position being clamped to 1.
  const std::vector<std::pair<float, float>> cases{
      {EaseInQuad(0.3F), 0.09F},       {EaseOutCubic(0.3F), 0.657F},
      {EaseInOutQuart(0.3F), 0.0648F}, {EaseInOutQuint(0.7F), 0.96112F},
      {EaseOutSine(0.3F), 0.45399F},   {EaseInExpo(0), 0.00098F},
      {EaseInOutExpo(0.7F), 0.96875F}, {EaseOutCirc(0.3F), 0.71414F},
      {EaseOutBounce(0.3F), 0.68063F}, {EaseOutBounce(0.8F), 0.94F},
      {EaseInOutBounce(0.7F), 0.955F}, {EaseOutBounce(2, 4, 1), 4},
      {EaseInBack(0.3F), -0.0802F},    {EaseInOutBack(0.3F), -0.07883F},
      {EaseOutElastic(0.1F), 1.25F},   {EaseInOutElastic(0.4F), -0.0625F},
      {EaseInOutElastic(2, 4, 1), 4},  {Linear(2), 1},
      {Spring(0.5F), 1.05102F},        {Slerp(350, 10, 0.25F), 355},
      {Slerp(10, 350, 0.25F), 5},      {Punch(2, 0.075F), 1.18921F},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The expected values are rounded to five decimals, hence the tolerance.
    EXPECT_NEAR(cases[i].first, cases[i].second, 1e-4) << "case " << i;
  }
}

TEST_F(UtilityTest, ClampRotationLimitsEachAxis) {
  const Engine::Quat clamped =
      QuaternionExtentions::ClampRotation(Engine::Euler({0, 80, 0}), {10, -30, -5}, {20, 30, 5});
  // The result is scaled to w = 1, which makes each component the tangent of half its angle. x is
  // raised from 0 to 10 degrees (tan 5 = 0.0875), y is cut from 80 to 30 (tan 15 = 0.2679), and z
  // is within its limits.
  EXPECT_THAT(Vec3(clamped.x, clamped.y, clamped.z), IsAt(0.0875, 0.2679, 0));
  EXPECT_EQ(clamped.w, 1);
}

TEST_F(UtilityTest, ALocalSnapshotStillLooksAlongTheWorldForward) {
  Engine::Transform& parent = NewObject().GetTransform();
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  Engine::Transform& child = parent.Owner().AddChild("child").GetTransform();
  child.SetLocalPosition({0, 0, 1});

  const auto local = TransformExtentions::GetLocalTransformDataWithDirection(child);
  // The ray starts at the local position (0, 0, 1) but points along the world forward, which the
  // parent's turn makes (1, 0, 0).
  EXPECT_THAT(local.Ray.PointAt(1), IsAt(1, 0, 1));
  const auto lossy = TransformExtentions::GetTransformDataWithDirectionsAndLossyScale(child);
  // The turn takes the local z offset to x, and the parent's scale doubles it.
  EXPECT_THAT(lossy.TransformData.Position, IsAt(2, 0, 0));
  EXPECT_THAT(lossy.TransformData.Scale, IsAt(2, 2, 2));
  EXPECT_THAT(lossy.Right, IsAt(0, 0, -1));
}

TEST_F(UtilityTest, GetRandomDrawsEveryElementThatIsNotExcluded) {
  const std::vector<char> list{'a', 'b', 'c'};
  std::set<std::pair<char, int>> drawn;
  for (int i = 0; i < 50; ++i) {
    std::optional<int> index;
    const char element = ListExtentions::GetRandom(list, {0}, index);
    // An index left unset would show up in the set as -1.
    drawn.emplace(element, index.value_or(-1));
  }
  // The index counts the entries left after the exclusion, so b comes with 0 although it stands at
  // 1 in the list.
  EXPECT_THAT(drawn, ::testing::ElementsAre(std::pair('b', 0), std::pair('c', 1)));
  EXPECT_THROW(ListExtentions::GetRandom(list, std::vector{0, 1, 2}), std::out_of_range);
}

TEST_F(UtilityTest, AWireArcIsAClosedFan) {
  KorvaGizmos gizmos;
  gizmos.DrawWireArc({1, 0, 0}, {0, 0, 1}, 180, 2, 4);
  // One line out from the centre, four along the arc and one back. The arc is centred on the z
  // direction, so it starts at x = 1 + 2 and reaches z = 2 after two steps of 45 degrees.
  ASSERT_EQ(gizmos.lines.size(), 6);
  EXPECT_THAT(gizmos.lines[0].to, IsAt(3, 0, 0));
  EXPECT_THAT(gizmos.lines[2].to, IsAt(1, 0, 2));
  EXPECT_THAT(gizmos.lines[5].to, IsAt(1, 0, 0));
}

}  // namespace
}  // namespace Korvalo::Utility::Extentions
