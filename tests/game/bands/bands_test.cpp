/*
 * Checks the beat of the bands through the money it earns, and the spin and material of their
 * rolls. The normal tick lasts 0.4 s, and an offer event restarts it with a new period.
 */
#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

using BandsTest = SmallFactoryTest;

TEST_F(BandsTest, TheSpeedOfferRestartsOneTickAtHalfThePeriod) {
  // Each tick then pays 1, so the money counts the ticks.
  tables.sheetValue = 1;
  Launch();
  const auto ticksWithin = [&](double seconds) {
    SetMoney(0);
    RunSeconds(seconds);
    return Money();
  };
  EXPECT_EQ(ticksWithin(1.1), 2);

  Send<RewardedButtons::RewardedSpeedOfferEnableEvent>();
  Send<RewardedButtons::RewardedSpeedOfferEnableEvent>();
  // At 0.2 s a tick, 1.15 s hold five. A second timer started by the repeated event would double
  // that.
  EXPECT_EQ(ticksWithin(1.15), 5);

  Send<RewardedButtons::RewardedSpeedOfferDisableEvent>();
  // The full 0.4 s start anew here. Keeping the 0.15 s already elapsed would give a tick after
  // 0.25 s.
  EXPECT_EQ(ticksWithin(0.35), 0);
  EXPECT_EQ(ticksWithin(0.1), 1);

  App().GetTime().SetScale(0);
  EXPECT_EQ(ticksWithin(2), 0);
}

TEST_F(BandsTest, ARollSpinsBackwardsAndWearsTheLookOfANewSheet) {
  Launch();
  const Engine::Quat start = Object("Band0Roll").GetTransform().LocalRotation();
  RunSeconds(0.25);
  const Engine::Quat turn =
      glm::conjugate(start) * Object("Band0Roll").GetTransform().LocalRotation();
  EXPECT_THAT(Engine::EulerAngles(turn), Testing::IsNear(Engine::Vec3(-50, 0, 0)));

  System<BandSystem>().MoneySpawnValue = 4;
  System<BandSystem>().MoneySpawnValueChangeActionInvoke();
  // Band1 is bought after the change, so it has to pick up the current look by itself.
  Buy({"Band1Unlock"});
  for (const char* roll : {"Band0Roll", "Band1Roll"}) {
    EXPECT_EQ(Get<Engine::MeshRenderer>(roll).material, tables.looks->UpgradeDatas()[1].material);
  }
}

}  // namespace
}  // namespace Korvalo::Papermint
