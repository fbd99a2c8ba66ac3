/*
 * Compares ten minutes of earnings with a rate worked out by hand, and that rate with the one the
 * offline earning system holds. It repeats this for four frame rates and each combination of the
 * two offers, since neither rounding nor frame length may make the income drift.
 */
#include <ostream>

#include "support/small_factory_test.h"

namespace Korvalo::Papermint {
namespace {

struct Offers {
  bool speed;
  bool income;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Offers.
void PrintTo(const Offers& offers, std::ostream* out) {
  if (!offers.speed && !offers.income) *out << "no offer";
  if (offers.speed) *out << "speed";
  if (offers.speed && offers.income) *out << " and ";
  if (offers.income) *out << "income";
}

class ProductionRateTest : public SmallFactoryTest,
                           public ::testing::WithParamInterface<std::tuple<int, Offers>> {};

// One press stamps every 9 ticks and the other every 2. No float holds 9 ticks exactly.
TEST_P(ProductionRateTest, TenMinutesPayWhatTheDisplayPromises) {
  const auto [framesPerSecond, offers] = GetParam();
  tables.sheetValue = 3;
  tables.presses[0]->PressFrequency[0] = 9;
  tables.presses[1]->PressFrequency[0] = 2;
  Launch();
  Buy({"Band1Unlock", "Press0Unlock", "Press1Unlock", "Press0Arm0Unlock", "Press0Arm1Unlock",
       "Press1Arm0Unlock", "Press1Arm0Upgrade"});
  if (offers.speed) Send<RewardedButtons::RewardedSpeedOfferEnableEvent>();
  if (offers.income) Send<RewardedButtons::RewardedIncomeOfferEnableEvent>();
  // A warm-up that lets the bands fill before anything is counted.
  RunSeconds(10.1, framesPerSecond);

  const int ticks = offers.speed ? 3000 : 1500;
  const double multiplier = offers.income ? 2 : 1;
  // Per tick, two bands pay 3 each, two arms print 10 every 9 ticks, and the upgraded arm prints
  // 20 every 2. That is 18.22 a tick, or about 27,333 over 1500 ticks without the income offer.
  const double expected = (2 * 3 + 2 * 10 / 9.0 + 20 / 2.0) * ticks * multiplier;
  SetMoney(0);
  RunSeconds(600, framesPerSecond);

  // Nine ticks do not divide the time, which leaves less than one stamp of the slow press open.
  EXPECT_NEAR(Money(), expected, 2 * 10 * multiplier * 0.7);
  EXPECT_NEAR(System<OfflineEarning::OfflineEarningSystem>().CurrecySecondValue, expected / 600,
              1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFrameRateAndOffer, ProductionRateTest,
    ::testing::Combine(::testing::Values(10, 30, 60, 144),
                       ::testing::Values(Offers{false, false}, Offers{true, false},
                                         Offers{false, true}, Offers{true, true})),
    [](const auto& test) {
      const Offers offers = std::get<Offers>(test.param);
      // Test names must be unique and may hold only letters, digits and underscores, so the offers
      // are spelled out as words, as in "Fps30SpeedIncome".
      return fmt::format("Fps{}{}{}", std::get<int>(test.param), offers.speed ? "Speed" : "",
                         offers.income ? "Income" : "");
    });

}  // namespace
}  // namespace Korvalo::Papermint
