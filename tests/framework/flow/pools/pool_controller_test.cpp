#include "framework/flow/pools/win_fx_pool_controller.h"
#include "support/engine_test.h"

namespace Korvalo::Systems::InGamePoolSystem {
namespace {

using Engine::ParticleEffect;

struct OtherController : BaseInGamePoolController<ParticleEffect> {};
struct DerivedController final : OtherController {};

class PoolControllerTest : public Testing::EngineTest {
 protected:
  SystemRef<GamePlayPoolSystem> registry;
  const Engine::TemplateRef effect = Engine::Template::Of<ParticleEffect>("Effect");
};

TEST_F(PoolControllerTest, TheFirstEnabledControllerOfAnExactTypeIsFound) {
  New<DerivedController>();
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), nullptr);

  auto& first = New<OtherController>();
  auto& second = New<OtherController>();
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), &first);
  second.SetEnabled(false);
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), &first);

  first.SetEnabled(false);
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), nullptr);
  first.SetEnabled(true);
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), &first);
}

TEST_F(PoolControllerTest, AControllerTakesBackOnlyWhatItSpawned) {
  auto& winFx = New<WinFXPoolController>();
  auto& other = New<OtherController>();
  winFx.winFXTemplate = effect;
  ParticleEffect& burst = winFx.SetWinFx({1, 2, 3}, Engine::noRotation);
  ParticleEffect& child = other.Spawn(effect, other.Owner(), false);
  EXPECT_EQ(burst.GetTransform().Position(), Engine::Vec3(1, 2, 3));
  EXPECT_EQ(child.Owner().Parent(), &other.Owner());

  other.Despawn(burst);
  EXPECT_TRUE(burst.IsActiveAndEnabled());
  winFx.Despawn(burst);
  EXPECT_FALSE(burst.IsActiveAndEnabled());
  EXPECT_EQ(&winFx.SetWinFx({}, Engine::noRotation), &burst);

  other.Spawn(effect, other.Owner(), false).Owner().DestroyNow();
  registry->DespawnAll();
  EXPECT_TRUE(App().Scenes().FindAll<ParticleEffect>().empty());
  EXPECT_TRUE(winFx.SpawnedObjects().empty());
  EXPECT_TRUE(other.SpawnedObjects().empty());
}

}  // namespace
}  // namespace Korvalo::Systems::InGamePoolSystem
