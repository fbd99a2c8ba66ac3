/*
 * Spawns, despawns and spawns again to see that the pool hands back the same object in its
 * template's pose. Item traces its hooks, with "?" for one that runs while the item is not active
 * and enabled.
 */
#include "engine/pools/pools.h"

#include "support/engine_test.h"

namespace Korvalo::Engine {
namespace {

struct Item final : Component, IPoolable {
  void OnSpawn() override { trace += IsActiveAndEnabled() ? "+" : "?"; }
  void OnDespawn() override { trace += IsActiveAndEnabled() ? "-" : "?"; }

  std::string trace;
};

using PoolsTest = Testing::EngineTest;

TEST_F(PoolsTest, ReusesAnObjectInItsTemplatesPoseEvenAfterItsSceneHasGone) {
  const TemplateRef source = Template::Of<Item>("item", [](Item& item) {
    item.GetTransform().SetLocalPosition({0, 3, 0});
  });
  Pools& pools = App().GetPools();
  Scene& scene = LoadScene({});
  const Handle<SceneObject> first = pools.Spawn(source, {1, 1, 1}, noRotation);
  first->GetTransform().SetLocalScale(Vec3(0));
  pools.Despawn(*first);
  // The second call must do nothing. It would add another "-" to the trace, and an object pooled
  // twice could be handed out twice below.
  pools.Despawn(*first);
  EXPECT_FALSE(first->IsActiveInHierarchy());
  App().Scenes().Unload(scene);

  SceneObject& parent = NewObject();
  parent.GetTransform().SetLocalPosition({5, 0, 0});
  // With false the template's position counts from the parent, giving (5, 3, 0); with true,
  // further down, it stays (0, 3, 0) in the world.
  ASSERT_EQ(first, &pools.Spawn(source, parent, false));
  EXPECT_EQ(first->Require<Item>().trace, "+-+");
  EXPECT_EQ(first->GetTransform().Position(), Vec3(5, 3, 0));
  EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(1));

  SceneObject& second = pools.Spawn(source, parent, true);
  EXPECT_NE(first, &second);
  EXPECT_EQ(second.GetTransform().Position(), Vec3(0, 3, 0));
}

}  // namespace
}  // namespace Korvalo::Engine
