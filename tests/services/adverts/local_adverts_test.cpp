/*
 * Checks the adverts that the game draws itself: when their buttons appear, which results and
 * notices they send, and how they keep touches and game time from the game beneath. The fixture
 * records results and notices and lays a full-screen button under the adverts, whose clicks show
 * which touches got through. Tests count frames at 60 a second, and a tap takes two of them, so
 * the frame counts around a tap are exact.
 */
#include "services/adverts/local_adverts.h"

#include "engine/ui/canvases.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_tree.h"
#include "services/local_services.h"
#include "support/engine_test.h"

namespace Korvalo::Local {
namespace {

using Engine::RewardedResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LocalAdvertsTest : public Testing::EngineTest {
 protected:
  LocalAdvertsTest() {
    // The handlers are added before Initialize. Impressions and "shown" go into one list, so the
    // tests can check their order too.
    adverts->rewardedResult.Add(game, [this](RewardedResult each) { results.push_back(each); });
    adverts->interstitialShown.Add(game, [this] { notices.emplace_back("shown"); });
    adverts->impression.Add(game, [this](const auto& each) { notices.push_back(each->adUnit); });
    MakeScreenCanvas(game, 1000);
    AddButton(game, "Game", Engine::Layout::Stretched(), nullptr).onClick.Add(game, [this] {
      ++gameClicks;
    });
    adverts->Initialize("key");
    RunFrames();
  }

  // Empty when no clickable has that name, which is how the tests see that a button is not there.
  // The first match wins.
  std::optional<Engine::Rect> RectOf(std::string_view button) {
    for (const Engine::Clickable* each : App().GetCanvases().Clickables()) {
      if (each->Owner().Name() == button) return each->GetRectTransform().ScreenRect();
    }
    return std::nullopt;
  }

  // Press and release each get a frame of their own, so the screen can change between them.
  void Tap(Engine::Vec2 point) {
    App().Pointers().Press(0, point);
    RunFrames();
    App().Pointers().Release(0, point);
    RunFrames();
  }

  // Throws if the button is not on screen, which fails the test.
  void Press(std::string_view button) { Tap(RectOf(button).value().Center()); }

  std::shared_ptr<LocalAdverts> adverts = InstallLocalServices(App()).adverts;
  Engine::SceneObject& game = NewObject();
  std::vector<RewardedResult> results;
  std::vector<std::string> notices;
  int gameClicks = 0;
};

TEST_F(LocalAdvertsTest, AVideoCanBeSkippedForFiveSecondsAndThenClosed) {
  adverts->ShowRewardedVideo();
  EXPECT_EQ(adverts->Showing(), AdvertKind::Rewarded);
  EXPECT_THAT(notices, IsEmpty());
  // With the press in the next line this makes 299 + 1 = 300 frames, or five seconds. The video
  // ends while the finger is down, so the release finds no skip button and gives no result.
  RunFrames(299);
  EXPECT_FALSE(RectOf("AdClose"));
  Press("AdSkip");
  EXPECT_THAT(results, IsEmpty()) << "The button went away under the finger as the video ended.";
  EXPECT_FALSE(RectOf("AdSkip"));
  Press("AdClose");

  adverts->ShowRewardedVideo();
  RunFrames();
  EXPECT_THAT(App().GetCanvases().ScreenTexts(), Contains("Your reward in 5"));
  Press("AdSkip");

  EXPECT_THAT(results, ElementsAre(RewardedResult::Finished, RewardedResult::Skipped));
  EXPECT_THAT(notices, ElementsAre("rewarded_video", "rewarded_video"));
  EXPECT_EQ(adverts->Showing(), AdvertKind::None);
}

TEST_F(LocalAdvertsTest, AnInterstitialHoldsGameTimeAndAllTouchesUntilItIsClosed) {
  // Pressed before the advert and released after it has come: this touch must not count as a click
  // on the game.
  App().Pointers().Press(0, {20, 20});
  RunFrames();
  const double gameTime = App().GetTime().Game();
  adverts->ShowInterstitial();
  App().Pointers().Release(0, {20, 20});
  // 177 frames and the tap's two make 179, one short of three seconds, so there is no close button
  // yet. The single frame below brings it.
  RunFrames(177);
  Tap({20, 20});
  EXPECT_FALSE(RectOf("AdSkip"));
  EXPECT_FALSE(RectOf("AdClose"));
  RunFrames();
  Press("AdClose");

  EXPECT_EQ(gameClicks, 0);
  // Exactly equal, since no game time at all may be added while the advert shows or in the frames
  // that close it.
  EXPECT_EQ(App().GetTime().Game(), gameTime);
  EXPECT_THAT(notices, ElementsAre("interstitial", "shown"));
  Tap({20, 20});
  EXPECT_EQ(gameClicks, 1);
  EXPECT_GT(App().GetTime().Game(), gameTime);
}

TEST_F(LocalAdvertsTest, AFingerHeldThroughAnAdvertClicksNothingWhenItLifts) {
  // Finger 1 stays down on the game's button while finger 0 closes the advert. Its release comes
  // when nothing covers the button any more and must still not click.
  App().Pointers().Press(1, {20, 20});
  RunFrames();
  adverts->ShowInterstitial();
  RunSeconds(3);
  Press("AdClose");
  App().Pointers().Release(1, {20, 20});
  RunFrames();
  EXPECT_EQ(gameClicks, 0);
}

TEST_F(LocalAdvertsTest, ASecondAdvertDoesNotDisturbTheOneThatShows) {
  adverts->ShowInterstitial();
  RunSeconds(2);
  EXPECT_FALSE(adverts->IsRewardedVideoAvailable());
  EXPECT_FALSE(adverts->IsInterstitialReady());
  adverts->ShowRewardedVideo();
  adverts->ShowInterstitial();
  // Completes the three seconds since the first interstitial. The close button is there, so the
  // later requests have not restarted its wait.
  RunSeconds(1);
  Press("AdClose");
  // The refused video is answered with Failed, while the refused interstitial leaves no trace in
  // the notices.
  EXPECT_THAT(results, ElementsAre(RewardedResult::Failed));
  EXPECT_THAT(notices, ElementsAre("interstitial", "shown"));
}

TEST_F(LocalAdvertsTest, AFailingVideoShowsNothingAndAnswersInALaterFrame) {
  adverts->failing = true;
  // A video that is going to fail still reports itself available, so callers learn of it only from
  // the result.
  ASSERT_TRUE(adverts->IsRewardedVideoAvailable());
  adverts->ShowRewardedVideo();
  // The answer must not come from within ShowRewardedVideo, but in a later frame.
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(adverts->Showing(), AdvertKind::None);
  RunFrames();
  EXPECT_THAT(results, ElementsAre(RewardedResult::Failed));
  EXPECT_THAT(notices, IsEmpty());
}

TEST_F(LocalAdvertsTest, TheCardsButtonStaysOnScreenAndLargeEnoughForAThumb) {
  adverts->ShowRewardedVideo();
  for (const Engine::IVec2& size :
       {Engine::IVec2{360, 640}, {540, 960}, {1080, 2400}, {960, 540}}) {
    device->screen = Engine::Screen::Whole(size);
    RunFrames();
    const Engine::Rect button = RectOf("AdSkip").value();
    // Scales with the shorter side: 48 pixels at 360x640, 72 at 960x540 and 144 at 1080x2400.
    const float least = 72.0F / 540 * static_cast<float>(std::min(size.x, size.y));
    EXPECT_GE(std::min(button.width, button.height), least);
    EXPECT_TRUE(
        device->screen.safeArea.Contains({button.x + button.width, button.y + button.height}));
  }
}

TEST_F(LocalAdvertsTest, TheBannerSitsOnTheSafeAreaAndTakesNoTouches) {
  adverts->ShowBanner();
  // The second call must change nothing: one impression is expected below.
  adverts->ShowBanner();
  device->screen.safeArea = {0, 30, 540, 900};
  // The banner covers heights 30 to 70 here, so this tap lands on it and must still reach the
  // game's button.
  Tap({270, 50});

  const Engine::SceneObject* banner =
      App().Scenes().PersistentScene().Root().FindDescendant("AdvertBanner");
  const Engine::Rect label =
      banner->FindDescendant("Label")->Require<Engine::RectTransform>().ScreenRect();
  EXPECT_NEAR(label.y, 30, 0.01);
  EXPECT_NEAR(label.height, 40, 0.01);
  EXPECT_NEAR(adverts->BannerHeight(), 40, 0.01);
  EXPECT_EQ(gameClicks, 1);
  EXPECT_THAT(notices, ElementsAre("banner"));
}

}  // namespace
}  // namespace Korvalo::Local
