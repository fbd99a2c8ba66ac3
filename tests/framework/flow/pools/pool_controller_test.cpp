/*
 * Checks two sides of the in-game pools: how the registry finds a controller by its type, and how
 * a controller keeps track of the effects it has spawned. Controllers share the instances they
 * take back, so an effect may pass from one to another, and each must act only on what is in its
 * own spawned list. The tests spawn through one controller, despawn through the same or another,
 * and compare the instances by address.
 */
#include "framework/flow/pools/win_fx_pool_controller.h"
#include "support/engine_test.h"

namespace Korvalo::Systems::InGamePoolSystem {
namespace {

using Engine::ParticleEffect;

struct OtherController : BaseInGamePoolController<ParticleEffect> {};
// Adds nothing to its base, so it differs by type alone and shows that a lookup does not accept a
// derived class.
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
  // Switching off the second controller must not remove the entry of the first, though both have
  // the same type.
  second.SetEnabled(false);
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), &first);

  first.SetEnabled(false);
  EXPECT_EQ(registry->GetPoolManager<OtherController>(), nullptr);
  // Enabling registers the controller again, so it can be found just as before.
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

  // The burst is not in the other controller's list, so this call must leave it active.
  other.Despawn(burst);
  EXPECT_TRUE(burst.IsActiveAndEnabled());
  winFx.Despawn(burst);
  EXPECT_FALSE(burst.IsActiveAndEnabled());
  // The effect that was just taken back is handed out again instead of a new one being made.
  EXPECT_EQ(&winFx.SetWinFx({}, Engine::noRotation), &burst);

  // This effect is destroyed while it is still listed as spawned, so clearing out must cope with
  // an entry whose object is gone.
  other.Spawn(effect, other.Owner(), false).Owner().DestroyNow();
  registry->DespawnAll();
  EXPECT_TRUE(App().Scenes().FindAll<ParticleEffect>().empty());
  EXPECT_TRUE(winFx.SpawnedObjects().empty());
  EXPECT_TRUE(other.SpawnedObjects().empty());
}

// Taken back from either end and from the middle, with room made again and again for new ones.
TEST_F(PoolControllerTest, TheSpawnedListKeepsItsOrderWhateverIsTakenBack) {
  auto& winFx = New<WinFXPoolController>();
  winFx.winFXTemplate = effect;
  std::vector<ParticleEffect*> expected;
  const auto spawn = [&] { expected.push_back(&winFx.SetWinFx({}, Engine::noRotation)); };
  // Takes the entry out of the expected list first, since the index refers to that list, and then
  // out of the controller. The local effect hides the template of the same name.
  const auto takeBack = [&](std::size_t index) {
    ParticleEffect* effect = expected.at(index);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
    winFx.Despawn(*effect);
    EXPECT_FALSE(effect->IsActiveAndEnabled());
  };
  // Each round adds five and takes back three. In the first, five become four, then index 4 / 3 =
  // 1 goes, then the last, which leaves two; after 40 rounds 80 are left.
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 5; ++i) spawn();
    takeBack(0);
    takeBack(expected.size() / 3);
    takeBack(expected.size() - 1);
    std::vector<ParticleEffect*> listed;
    for (const auto& item : winFx.SpawnedObjects()) listed.push_back(item.Get());
    ASSERT_EQ(listed, expected) << round;
  }
  winFx.Despawn(*expected.front());
  // A second despawn of the same effect must change nothing, so the list is shorter by one and not
  // by two.
  winFx.Despawn(*expected.front());
  EXPECT_EQ(winFx.SpawnedObjects().size(), expected.size() - 1);

  // What it took back is another's now, and its own clearing out leaves that alone.
  auto& other = New<OtherController>();
  ParticleEffect& reused = other.Spawn(effect, other.Owner(), false);
  EXPECT_EQ(&reused, expected.front());
  winFx.DespawnAll();
  EXPECT_TRUE(reused.IsActiveAndEnabled());
}

}  // namespace
}  // namespace Korvalo::Systems::InGamePoolSystem
