/*
 * Plays the game through its buttons and clock, then checks what offline pay, rewarded videos,
 * interstitials, menu upgrades, analytics and store reviews do to it. Tests build a small factory,
 * read its income per second as the yardstick, and compare later credits with so many seconds of
 * that income. Restart stands for time away. Events are read back from the analytics file, which
 * covers the runs before a restart too.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/play_test.h"

namespace Korvalo {
namespace {

using Json = nlohmann::ordered_json;
using Local::AdvertKind;
using ::testing::ElementsAre;

class PublishingPlayTest : public Testing::PlayTest {
 protected:
  void BuildSmallFactory() {
    for (const char* name : {"Press0Unlock", "Press1Unlock", "Press2Unlock"}) {
      Buy(name);
    }
    game.Run(15);  // Until sheets lie under the arm.
  }

  /// Game time stands still from the release of the button to that of AdClose.
  void WatchVideo(std::string_view button) {
    // A failed ASSERT here leaves only this helper, and the calling test carries on.
    game.Press(button);
    ASSERT_EQ(game.Look().ad, AdvertKind::Rewarded);
    game.Run(5);
    game.Press("AdClose");
  }

  double Currency() { return game.Look().currency; }
  double Income() { return game.Look().incomePerSecond; }

  // Net change of the balance, so a purchase between the two readings would count against the
  // credit.
  double CreditedIn(double seconds) {
    const double before = Currency();
    game.Run(seconds);
    return Currency() - before;
  }

  Local::LocalAdverts& Adverts() { return *game.Game().GetLocalServices().adverts; }

  // Every line must be a complete JSON object with a "service" key, because both parse and at
  // throw otherwise. Entries keep the order of the file, so back() is the latest event of that
  // service.
  std::vector<Json> Analytics(std::string_view service) {
    std::vector<Json> entries;
    std::istringstream lines(data->Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const Json entry = Json::parse(line);
      if (entry.at("service") == service) entries.push_back(entry);
    }
    return entries;
  }

  std::vector<std::string> EventsOf(std::string_view service) {
    std::vector<std::string> names;
    for (const Json& entry : Analytics(service)) names.push_back(entry.at("event"));
    return names;
  }
};

TEST_F(PublishingPlayTest, AnHourAwayPaysForOneHundredAndFiftySecondsOrFiveTimesThatAfterAVideo) {
  Start();
  BuildSmallFactory();
  Buy("Band1Unlock");
  Buy("Press0Arm1Unlock");
  // Read after the last purchase, since both payouts are measured against the final rate.
  const double income = Income();

  // The margins allow for what the factory makes during the taps.
  Restart(3600);
  double before = Currency();
  game.Press("Claim");
  EXPECT_NEAR(Currency() - before, 150 * income, 2 * income);

  Restart(3600);
  before = Currency();
  WatchVideo("ClaimFiveFold");
  // The video runs for 5 s, so production during it would add about 5 * income and break the
  // margin of 2. The check therefore also proves that the factory rests meanwhile.
  EXPECT_NEAR(Currency() - before, 750 * income, 2 * income);
  game.Run(1);
  EXPECT_FALSE(game.Look().Find("Claim"));
}

TEST_F(PublishingPlayTest, EachOfferDoublesWhatIsCreditedForSixtyAndThenSeventyFiveSeconds) {
  Start();
  BuildSmallFactory();
  const double income = Income();
  EXPECT_NEAR(CreditedIn(48), 48 * income, 2 * income);

  for (const char* offer : {"SpeedOffer", "IncomeOffer"}) {
    // Lengths count per offer: IncomeOffer starts at 60 s again although SpeedOffer has been
    // watched twice by then.
    for (const double seconds : {60, 75}) {
      SCOPED_TRACE(fmt::format("{} for {} s", offer, seconds));
      WatchVideo(offer);
      // Stops just short of the end: after 59.9 s about 120 * income has come in and the rate is
      // still doubled. The 0.2 s below carry the clock to 60.1 s, where it must be back to normal.
      EXPECT_NEAR(CreditedIn(seconds - 0.1), 2 * seconds * income, 4 * income);
      EXPECT_NEAR(Income(), 2 * income, 1e-3);
      game.Run(0.2);
      EXPECT_NEAR(Income(), income, 1e-3);
      EXPECT_NEAR(CreditedIn(24), 24 * income, 2 * income);
    }
  }
}

TEST_F(PublishingPlayTest, TapsWhereAnArmsPriceWasStartNoVideo) {
  Start();
  Buy("Press0Unlock");
  // Kept from before the purchases, because the button is gone by the end and the taps must still
  // land on the same spot.
  const Engine::Vec2 price = game.Look().Find("Press0Arm0Upgrade")->center;
  for (int level = 0; level < 10; ++level) Buy("Press0Arm0Upgrade");  // Out of reach for a while.

  for (int second = 1; second <= 10; ++second) {
    game.Down(price);
    game.Up(price);
    game.Run(1);
    ASSERT_EQ(game.Look().ad, AdvertKind::None) << "after " << second << " s";
  }
  const Drive::Sight sight = game.Look();
  // Without this check the loop would also pass if there had been no video to start by mistake.
  ASSERT_TRUE(sight.Find("Press0Arm0Rewarded")) << "No video was offered at all.";
  EXPECT_FALSE(sight.Find("Press0Arm0Upgrade"));
}

TEST_F(PublishingPlayTest, ASkippedFailedOrMissingVideoGivesNothing) {
  Start();
  BuildSmallFactory();
  const double income = Income();
  Restart(3600);
  const double before = Currency();
  const double startedAt = game.Look().gameTime;

  // Each button gets three tries: skipped, failing and unavailable. The flags are put back after
  // each, so that one cause acts at a time.
  for (const std::string_view button : {"ClaimFiveFold", "IncomeOffer"}) {
    Press(button);
    Press("AdSkip");
    Adverts().failing = true;
    Press(button);
    Adverts().failing = false;
    Adverts().available = false;
    Press(button);
    EXPECT_TRUE(game.Look().Shows("Ad is not ready!"));
    Adverts().available = true;
    if (button == "ClaimFiveFold") Press("Background");
  }

  EXPECT_EQ(Income(), income);
  // Plain production fits under this bound with 2 s to spare, while even the single payout of 150
  // * income would exceed it.
  EXPECT_LT(Currency() - before, (game.Look().gameTime - startedAt + 2) * income);
  const std::vector<std::string> events = EventsOf("publisher");
  // Two buttons times three tries. A tap counts even when no video is available, but that case
  // adds nothing to the skipped or failed events.
  EXPECT_EQ(std::ranges::count(events, "rw_tapped"), 6);
  EXPECT_EQ(std::ranges::count(events, "rw_skipped"), 2);
  EXPECT_EQ(std::ranges::count(events, "rw_failed"), 2);
}

TEST_F(PublishingPlayTest, TheFirstInterstitialComesAfterThreeMinutesAndTheNextTwoMinutesLater) {
  Start();
  for (const double due : {180, 300}) {
    // Runs to an absolute game time, first 179.9 s and later 299.9 s, however long the previous
    // advert stayed open.
    game.Run(due - 0.1 - game.Look().gameTime);
    EXPECT_EQ(game.Look().ad, AdvertKind::None);
    game.Run(0.2);
    ASSERT_EQ(game.Look().ad, AdvertKind::Interstitial);
    EXPECT_EQ(CreditedIn(10), 0);
    game.Press("AdClose");
  }
}

TEST_F(PublishingPlayTest, AnInterstitialTakesOverAFingerThatIsAboutToBuy) {
  // Must be written before Start for the run to begin with the short wait of 10 s.
  data->Write("remote-config.json", R"({"interstitialFrequencyFirstTime": 10})");
  Start();
  // Makes the button affordable, so that lack of money cannot be why the purchase fails to happen.
  game.Grant(1000);
  const Engine::Vec2 button = game.Look().Find("Press0Unlock")->center;
  game.Down(button);
  game.Run(10);
  ASSERT_EQ(game.Look().ad, AdvertKind::Interstitial);
  game.Up(button);
  Press("AdClose");

  ASSERT_TRUE(game.Look().Find("Press0Unlock"));
  // An ordinary tap must work again once the advert is closed.
  Press("Press0Unlock");
  EXPECT_FALSE(game.Look().Find("Press0Unlock"));
}

TEST_F(PublishingPlayTest, EachMenuUpgradeHasItsEffectAndKeepsItAfterARestart) {
  Start();
  BuildSmallFactory();
  const auto armPrice = [this] { return game.Look().Find("Press0Arm0Upgrade")->price.value(); };
  const double fullArmPrice = armPrice();

  Press("MenuButton");
  // Only these three must raise income at once. The next two show their effect in the arm price
  // and in the offline pay.
  for (const char* row : {"BuyQualityPaper", "BuyArmTweak", "BuyBetterMachineOil"}) {
    const double before = Income();
    Buy(row);
    EXPECT_GT(Income(), before) << row;
  }
  Buy("BuySustainableMachines");
  Buy("BuyOfflineEarning");
  Press("Background");
  const double income = Income();
  const double reducedArmPrice = armPrice();
  EXPECT_LT(reducedArmPrice, fullArmPrice);

  Restart(4 * 3600);
  EXPECT_EQ(Income(), income);
  EXPECT_EQ(armPrice(), reducedArmPrice);
  const auto paidSeconds = Saved<double>("Korva.OfflineEarningSaverKey.EarningValue");
  // An hour without the upgrade pays 150 s, so four hours at that rate would give 600.
  EXPECT_GT(paidSeconds, 600);
  const double before = Currency();
  Press("Claim");
  EXPECT_NEAR(Currency() - before, paidSeconds * income, 2 * income);
  game.Run(15);
  EXPECT_NEAR(CreditedIn(48), 48 * income, 2 * income);
}

TEST_F(PublishingPlayTest, TheAnalyticsFileTellsTheStoryOfARun) {
  Start();
  BuildSmallFactory();
  WatchVideo("SpeedOffer");
  Buy("Press0Upgrade");
  Restart();
  Buy("Press0Arm0Upgrade");
  Buy("Band1Unlock");
  Buy("Press0Arm1Unlock");

  EXPECT_THAT(
      EventsOf("publisher"),
      ElementsAre("level_started", "Unlock_Press_0", "Unlock_Press_1", "Unlock_Press_2",
                  "rw_tapped", "rw_successful", "Upgrade_Press_0_lvl_1", "level_started",
                  "Upgrade_Press_0_Print_0_lvl_1", "Unlock_Band_1", "Unlock_Press_0_Print_1"));
  EXPECT_THAT(EventsOf("social"), ElementsAre("app_activated", "app_activated"));
  EXPECT_THAT(EventsOf("review"), ElementsAre("review_flow_requested", "review_flow_launched"));

  const Json purchase = Analytics("publisher").back();
  const double played = purchase["params"].at("TimeWithoutAds");
  const double withAds = purchase["params"].at("TimeWithAds");
  EXPECT_EQ(purchase["level"], 1);
  // The two times are copied from the event itself, so this fixes the set of keys and the counts;
  // the times are checked below. The video was watched before the restart, so its count has to
  // survive it.
  EXPECT_EQ(purchase["params"], (Json{{"TimeWithAds", withAds},
                                      {"TimeWithoutAds", played},
                                      {"InterCount", 0},
                                      {"RewardedCount", 1}}));
  EXPECT_NEAR(played, 26, 1);
  // The difference is the 5 s that WatchVideo leaves the video open.
  EXPECT_NEAR(withAds - played, 5, 0.1);

  const std::vector<Json> impressions = Analytics("mobile");
  ASSERT_EQ(impressions.size(), 6U) << "Two each for a banner, the video and the next banner.";
  // Index 2 is the first entry of the video, after the banner's two. Comparing text also fixes the
  // order of the keys, which ordered_json preserves.
  EXPECT_EQ(impressions[2]["params"].dump(),
            R"({"ad_platform":"local","ad_source":"placeholder","ad_unit_name":"default",)"
            R"("ad_format":"rewarded_video","currency":"USD","value":0.0})");
}

TEST_F(PublishingPlayTest, TheStoreIsAskedForAReviewOnTheDayThatThePublisherNames) {
  data->Write("remote-config.json", R"({"rateUsTargetOpenedDay": 2})");
  constexpr double day = 24 * 3600;
  Start();
  // One day after the first start is still too early; the second restart reaches the configured 2.
  Restart(day);
  EXPECT_THAT(EventsOf("review"), ElementsAre());

  Restart(day);
  EXPECT_THAT(EventsOf("review"), ElementsAre("review_flow_requested", "review_flow_launched"));

  // Set after the successful review above, so that only a later launch fails. The error must reach
  // both the problem list and the last review event.
  game.Game().GetLocalServices().storeReview->launchError = "NoStore";
  Press("Claim");
  BuildSmallFactory();
  EXPECT_THAT(TakeProblems(), ElementsAre("Error while getting launch flow: NoStore"));
  EXPECT_EQ(Analytics("review").back()["params"]["error"], "NoStore");
}

}  // namespace
}  // namespace Korvalo
