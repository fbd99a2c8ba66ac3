/*
 * Drives the running game through its interface and checks what a player can reach, read, hear and
 * buy there. The fixture's tour leads from a new game through the settings, the menu, the welcome
 * back, the won and the failed screen, and calls a check on each; the tests of button sizes and of
 * contrast plug into it. Rectangles come from the canvases in screen points whose y grows upwards,
 * while the driver reports and taps points that have to be flipped before the two are compared. A
 * changed window or banner shows in the layout only after the game has run on.
 */
#include "content/screens/hands.h"
#include "engine/services/renderer.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer_system.h"
#include "framework/core/numbers/abbreviation.h"
#include "framework/flow/currency_panel/currency_panel_handler.h"
#include "framework/flow/game_states/game_state_system.h"
#include "framework/flow/levels/level_system.h"
#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/feedback/feedback_system.h"
#include "framework/ui/input/input_canvas.h"
#include "framework/ui/pop_ups/pop_up_system.h"
#include "framework/ui/sound/sound_system.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "framework/ui/tutorials/tutorial_system.h"
#include "framework/ui/widgets/level_widgets.h"
#include "framework/ui/windows/toast_message_window.h"
#include "game/menu_screen/menu_upgrade_panel.h"
#include "game/menu_upgrades/menu_upgrade_system.h"
#include "screen_panels.h"
#include "support/event_spy.h"
#include "support/play_test.h"
#include "support/recording_devices.h"
#include "support/windows.h"

namespace Korvalo::Content {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

// Strict comparisons let neighbours touch: spans of 0 to 10 and 10 to 20 give 10 < 10, which is no
// overlap. Both axes must overlap, so rectangles side by side at one height pass.
bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

/// By the web's accessibility guidelines: from 1 to 21.
float Contrast(Vec3 a, Vec3 b) {
  // Relative luminance with the formula's 0.05 already added, so that two results divide directly:
  // white gives 1.05 and black 0.05.
  const auto luminance = [](Vec3 color) {
    // With a vector of booleans, mix picks per component: the straight part up to 0.04045, the
    // power curve above it.
    const Vec3 linear = glm::mix(glm::pow((color + 0.055F) / 1.055F, Vec3(2.4F)), color / 12.92F,
                                 glm::lessThanEqual(color, Vec3(0.04045F)));
    return glm::dot(linear, Vec3(0.2126F, 0.7152F, 0.0722F)) + 0.05F;
  };
  // Taking the larger quotient makes the order of the colours irrelevant. Black and white give
  // 1.05 / 0.05 = 21 in either order, equal colours give 1.
  return std::max(luminance(a) / luminance(b), luminance(b) / luminance(a));
}

/// Finds the worst contrast of each text on the screen with the plain shapes behind it.
class ContrastMeter final : public Engine::Renderer {
 public:
  // The null entry lets an image without a sprite count as a plain shape too. The pointers are
  // only compared, so the meter neither owns nor reads the sprites.
  explicit ContrastMeter(const Screens::Art& art)
      : plainShapes{nullptr, art.panel.get(), art.key.get(), art.disc.get()} {}

  // Paints nothing: it walks the list in drawing order and works out for each visible text which
  // colour the earlier entries leave behind it. Entries after the text lie in front and are not
  // considered.
  void Draw(const Engine::DrawList& list, int /*qualityLevel*/) override {
    const std::span<const Engine::FlatDraw> flats = list.screenFlats;
    for (std::size_t i = 0; i < flats.size(); ++i) {
      const auto* text = std::get_if<Engine::TextLook>(&flats[i].look);
      if (!text || text->text.empty() || text->opacity == 0) continue;
      // A text that is drawn twice shares one entry, because emplace keeps an existing value. A
      // new entry begins at 21, the highest contrast there is, so the first sample can only keep
      // or lower it.
      float& worst = contrasts.emplace(text->text, 21).first->second;
      // Three samples along the middle line catch a backdrop that ends beneath the text: a text
      // 200 wide is measured at 20, 100 and 180.
      for (const float share : {0.1F, 0.5F, 0.9F}) {
        const Vec2 local = flats[i].rect.Min() + flats[i].rect.Size() * Vec2(share, 0.5F);
        const Vec2 point = Engine::TransformPoint(flats[i].placement, {local, 0});
        // Outlined letters border on their outline, so that colour counts and whatever lies
        // further back does not.
        const Vec3 behind = text->style->outlineWidth > 0
                                ? Vec3(text->style->outlineColor)
                                : ColorAt(point, flats.first(i), text->style->color);
        worst = std::min(worst, Contrast(text->style->color, behind));
      }
    }
  }

  std::map<std::string, float> contrasts;

 private:
  /// The factory behind the screens may be any colour, the text's own included.
  Vec3 ColorAt(Vec2 point, std::span<const Engine::FlatDraw> flats, Vec3 color) const {
    // Blends from back to front, starting with the text's own colour. Where no plain shape lies
    // behind, the colour comes back unchanged and the contrast is 1, which fails the test; a shape
    // of alpha 0.5 still leaves half of the text's colour in the result.
    for (const Engine::FlatDraw& flat : flats) {
      const auto* image = std::get_if<Engine::ImageLook>(&flat.look);
      if (!image || std::ranges::count(plainShapes, image->sprite) == 0) continue;
      // A horizontally filled image covers only its filled part, counted from the left: 200 wide
      // with an amount of 0.3 covers 60.
      Rect covered = flat.rect;
      if (image->fill == Engine::FillMethod::Horizontal) covered.width *= image->fillAmount;
      // Takes the point into the image's own space, so that a tilted or scaled image is tested
      // against its plain rectangle. The offset must be subtracted first, because the 2 by 2
      // matrix holds rotation and scale alone.
      const Vec2 local =
          glm::inverse(glm::mat2(flat.placement)) * (point - Vec2(flat.placement[3]));
      if (covered.Contains(local)) {
        color = glm::mix(color, Vec3(image->color), image->color.a);
      }
    }
    return color;
  }

  std::array<const Engine::Sprite*, 4> plainShapes;
};

class ScreensTest : public Testing::PlayTest {
 protected:
  Engine::Canvases& Canvases() { return game.App().GetCanvases(); }
  Screens::Art Art() { return Screens::Art::Load(game.App().Assets()); }

  /// Calls `check` on every screen that has a button, a fresh one each time.
  void Tour(const std::function<void()>& check) {
    // The half second lets what the last press set off settle before the check measures it; the
    // trace names the screen in a failure.
    const auto visit = [&](const char* screen) {
      SCOPED_TRACE(screen);
      game.Run(0.5);
      check();
    };
    Launch();
    visit("new game");
    Start();
    Press("SettingsButton");
    visit("settings");
    Press("Background");

    Press("MenuButton");
    visit("menu, too dear");
    // The same menu is visited twice, first without this money, then with some of its rows bought,
    // since the rows look different in each case.
    game.Grant(1e20);
    for (int step = 0; step < 8; ++step) {
      for (const char* row : {"BuyQualityPaper", "BuyBetterMachineOil"}) game.Press(row);
    }
    visit("menu, partly and fully bought");

    Restart(3600);
    game.Run(5);
    // Ends only the tour when it fails, not the calling test, which goes on with the screens
    // visited so far.
    ASSERT_TRUE(game.Look().Find("Claim"));
    visit("welcome back");
    Press("Claim");

    // The last two screens are reached by setting the game's state directly, with no level played
    // to its end.
    gameStates->WinGame();
    visit("won");
    gameStates->FailGame();
    visit("failed");
  }

  /// Those that a tap on their centre reaches, but for a pop-up's background.
  std::map<std::string, Rect> ReachableButtons() {
    // Keyed by object name, so of two reachable buttons with one name the later one stays.
    std::map<std::string, Rect> buttons;
    for (Engine::Clickable* button : Canvases().Clickables()) {
      const Rect rect = button->GetRectTransform().ScreenRect();
      const Engine::Component* receiver = Canvases().ReceiverAt(rect.Center());
      const std::string& name = button->Owner().Name();
      // Compares the owners, since the component that receives the touch may be another one on the
      // same object. A button covered at its centre by something else has a different receiver and
      // is left out.
      if (receiver && &receiver->Owner() == &button->Owner() && name != "Background") {
        buttons[name] = rect;
      }
    }
    return buttons;
  }

  SystemRef<Systems::GameStates::GameStateSystem> gameStates;
};

class ScreenSizeTest : public ScreensTest, public ::testing::WithParamInterface<Testing::Window> {};

TEST_P(ScreenSizeTest, ButtonsFitAFingerAndStayClearOfTheEdgesTheBannerAndEachOther) {
  // The window is set before the tour launches the game, so that the first layout is already made
  // for it.
  const Engine::Screen screen = game.device->screen = GetParam().screen;
  const Vec2 size = screen.size;
  // A landscape window is held to 80 % of what the same window shows held upright.
  const Vec2 upright(std::min(size.x, size.y), std::max(size.x, size.y));
  // The least side is 72 in a window of 540 by 960 and shrinks or grows with the tighter axis. A
  // window of 360 by 640 asks for 48, one of 1080 by 2400 for 144, as its width is the tighter
  // axis, and one of 960 by 540 for 72 * 0.8 = 57.6.
  const float smallest =
      72 * std::min(upright.x / 540, upright.y / 960) * (size.x > size.y ? 0.8F : 1);
  // Measured from the safe area's lower edge, not the window's: at 1080 by 2400 with 100 unsafe
  // pixels below, the limit is 100 + 2400 / 24 = 200.
  const Vec2 low = screen.safeArea.Min() + Vec2(0, size.y / 24);  // The banner's top.
  const Vec2 high = screen.safeArea.Max();

  std::set<std::string> seen;
  Tour([&] {
    const auto buttons = ReachableButtons();
    for (const auto& [name, rect] : buttons) {
      seen.insert(name);
      EXPECT_GE(std::min(rect.width, rect.height), smallest) << name;
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.Min(), low))) << name;
      EXPECT_TRUE(glm::all(glm::lessThanEqual(rect.Max(), high))) << name;
      for (const auto& [other, otherRect] : buttons) {
        // A button is not compared with itself; every other pair comes up twice, which does no
        // harm.
        EXPECT_TRUE(other == name || !Overlap(rect, otherRect)) << name << " and " << other;
      }
    }
  });
  // The match is exact over the whole tour. A new button has to be added here, and one that no
  // screen offers to a tap any more fails the test even though no size or edge was wrong.
  EXPECT_THAT(seen,
              ::testing::UnorderedElementsAre(
                  "MenuButton", "SettingsButton", "SpeedOffer", "IncomeOffer", "BuyOfflineEarning",
                  "BuyQualityPaper", "BuySustainableMachines", "BuyArmTweak", "BuyBetterMachineOil",
                  "VibrationToggle", "SoundToggle", "MusicToggle", "PrivacyPolicy", "Claim",
                  "ClaimFiveFold", "NextButton", "RetryButton"));
}

// The last two windows have a safe area smaller than themselves: the upright one loses 100 pixels
// below and 130 above, the wide one 130 at either side and 60 below.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenSizeTest,
                         ::testing::Values(Testing::Window::Whole({360, 640}),
                                           Testing::Window::Whole({540, 960}),
                                           Testing::Window::Whole({960, 540}),
                                           Testing::Window::Whole({1280, 720}),
                                           Testing::Window::Whole({1200, 500}),
                                           Testing::Window{{{1080, 2400}, {0, 100, 1080, 2170}}},
                                           Testing::Window{{{2400, 1080}, {130, 60, 2140, 1020}}}),
                         Testing::ByWindow);

/// A window, and the columns in which the rows of the Upgrades card stand there.
struct MenuShape {
  Engine::Screen screen;
  int columns;
  /// How far the card may reach out of the safe area, in a window where neither of its layouts fits
  /// and it takes the one that reaches out less.
  float slack = 0;
};

/// Two columns make the card 1016 units wide, which needs 1016 pixels of width where the window's
/// height of 960 sets the scale, and 813 where 768 does.
const std::vector<MenuShape> menuShapes{
    {Engine::Screen::Whole({540, 960}), 1},
    {Engine::Screen::Whole({360, 640}), 1},
    {Engine::Screen::Whole({960, 540}), 2},
    {Engine::Screen::Whole({1280, 720}), 2},
    {Engine::Screen::Whole({1200, 500}), 2},
    {Engine::Screen::Whole({1024, 768}), 2},
    {Engine::Screen::Whole({813, 768}), 2},
    {Engine::Screen::Whole({812, 768}), 1},
    {Engine::Screen::Whole({960, 960}), 1},
    {Engine::Screen::Whole({961, 960}), 1},
    {Engine::Screen::Whole({1000, 960}), 1},
    {Engine::Screen::Whole({1015, 960}), 1},
    {Engine::Screen::Whole({1016, 960}), 2},
    {Engine::Screen::Whole({1020, 960}), 2},
    {{{1080, 2400}, {0, 100, 1080, 2170}}, 1},
    {{{2400, 1080}, {130, 60, 2140, 1020}}, 2},
    // One column would reach 14 pixels below the safe area, two reach 2 out of its sides.
    {{{1280, 720}, {100, 0, 1080, 720}}, 2, 2}};

// GoogleTest finds this by the argument's type and prints the window's name in a failure instead
// of the raw bytes of the shape.
void PrintTo(const MenuShape& shape, std::ostream* out) {
  *out << Testing::WindowName(shape.screen);
}

class MenuCardTest : public ScreensTest {
 protected:
  // The order matters: the purchase test pairs these names by index with its list of upgrade
  // steps.
  static constexpr std::array buyButtons{"BuyOfflineEarning", "BuyQualityPaper",
                                         "BuySustainableMachines", "BuyArmTweak",
                                         "BuyBetterMachineOil"};

  /// Checks that the open Upgrades card, but for that slack, and each of its buy buttons, as the
  /// driver reports them, lie inside the safe area, and returns the number of columns in which the
  /// buttons stand.
  int CheckInside(float slack) {
    const Rect area = game.device->screen.safeArea;
    // The thousandth of a pixel absorbs rounding in the layout. The margin widens the area on all
    // four sides and is passed for the card alone; buttons get none.
    const auto inside = [&](const Rect& rect, float margin = 0) {
      const float rounding = margin + 1e-3F;
      return glm::all(glm::greaterThanEqual(rect.Min(), area.Min() - rounding)) &&
             glm::all(glm::lessThanEqual(rect.Max(), area.Max() + rounding));
    };
    const auto* popUp =
        SystemRef<Systems::PopUps::PopUpSystem>()->Get<Papermint::MenuUpgrades::MenuUpgradePopUp>();
    // A fatal assertion needs a function that returns void, so the failure is added by hand. The 0
    // returned matches no expected number of columns.
    if (!popUp) {
      ADD_FAILURE() << "The menu is not open.";
      return 0;
    }
    const Rect card =
        popUp->Owner().FindDescendant("Contents")->Require<Engine::RectTransform>().ScreenRect();
    EXPECT_TRUE(inside(card, slack))
        << "card " << card.x << "," << card.y << " " << card.width << "x" << card.height;

    // Counts distinct horizontal centres, so five buttons at two values of x make 2. The values
    // are compared exactly: buttons of one column must have the very same centre.
    std::set<float> columns;
    const Drive::Sight sight = game.Look();
    for (const char* name : buyButtons) {
      const Drive::Button* button = sight.Find(name);
      if (!button) {
        ADD_FAILURE() << name << " is missing.";
        continue;
      }
      // The driver's y runs the other way from the safe area's, so the centre is flipped before
      // the rectangle is built around it. A centre of (100, 200) and a size of 60 by 40 then give
      // a lower corner of (70, 180).
      const Vec2 center = Drive::Flipped(button->center, game.App());
      const Vec2 min = center - button->size / 2.0F;
      EXPECT_TRUE(inside({min.x, min.y, button->size.x, button->size.y})) << name;
      columns.insert(center.x);
    }
    return static_cast<int>(columns.size());
  }
};

class MenuShapeTest : public MenuCardTest, public ::testing::WithParamInterface<MenuShape> {};

TEST_P(MenuShapeTest, TheUpgradesCardStandsInsideInTheColumnsThatFitAndEachRowBuysAtItsCentre) {
  game.device->screen = GetParam().screen;
  Start();
  Press("MenuButton");
  EXPECT_EQ(CheckInside(GetParam().slack), GetParam().columns);

  using Papermint::MenuUpgrades::MenuUpgradeSystem;
  const SystemRef<MenuUpgradeSystem> upgrades;
  // In the order of buyButtons, so that index i names a button and the step it must raise.
  const std::array steps{
      &MenuUpgradeSystem::OfflineEarning_ButtonIndex, &MenuUpgradeSystem::QualityPaper_ButtonIndex,
      &MenuUpgradeSystem::SustainableMachines_ButtonIndex, &MenuUpgradeSystem::ArmTweak_ButtonIndex,
      &MenuUpgradeSystem::BetterMachineOil_ButtonIndex};
  game.Grant(1e20);
  for (std::size_t i = 0; i < buyButtons.size(); ++i) {
    Press(buyButtons[i]);  // Down and up at the centre that the driver reports.
    // One press must bring exactly this upgrade to 1. A tap that landed on a later row would leave
    // this one behind, and would raise the other before its own turn.
    EXPECT_EQ(((*upgrades).*steps[i])(), 1) << buyButtons[i];
  }
}

// GoogleTest demands unique names within a suite, so no two shapes may give the same window name.
INSTANTIATE_TEST_SUITE_P(Windows, MenuShapeTest, ::testing::ValuesIn(menuShapes),
                         [](const auto& each) { return Testing::WindowName(each.param.screen); });

TEST_F(MenuCardTest, TheOpenUpgradesCardFollowsTheWindowAsItIsResized) {
  Start();
  Press("MenuButton");
  // From each shape to the next, which crosses both edges, and then back.
  std::vector<MenuShape> shapes = menuShapes;
  // Copies from the constant list, since inserting a vector's own range into itself is not
  // allowed. The last shape comes twice in a row at the turn, where the layout has to stay as it
  // is; widths 813 and 812 are crossed in both directions.
  shapes.insert(shapes.end(), menuShapes.rbegin(), menuShapes.rend());
  for (const MenuShape& shape : shapes) {
    SCOPED_TRACE(Testing::WindowName(shape.screen));
    game.device->screen = shape.screen;
    // The pop-up stays open throughout; these frames let it take up the new window.
    game.Run(0.1);
    EXPECT_EQ(CheckInside(shape.slack), shape.columns);
  }
}

TEST_F(ScreensTest, TheBottomBarAndTheHandsPlateStandOnTheBannerWhateverItsHeight) {
  game.device->screen = Engine::Screen{{1080, 2400}, {0, 100, 1080, 2170}};
  Launch();
  const auto* swipe = SystemRef<Systems::Tutorials::TutorialSystem>()
                          ->ForceGet<Systems::Tutorials::SwipeHandTutorial>();
  // Returns distances from the banner's top instead of positions, so the values before and after
  // the banner's growth can be compared directly.
  const auto heightsOverBanner = [&] {
    game.Run(0.1);
    const Engine::SceneObject& banner =
        *game.App().Scenes().PersistentScene().Root().FindDescendant("AdvertBanner");
    const float top =
        banner.FindDescendant("Label")->Require<Engine::RectTransform>().ScreenRect().Max().y;
    const Rect plate =
        swipe->Owner().FindDescendant("Plate")->Require<Engine::RectTransform>().ScreenRect();
    return std::map<std::string, float>{{"MenuButton", ReachableButtons().at("MenuButton").y - top},
                                        {"Plate", plate.y - top}};
  };
  const auto usual = heightsOverBanner();
  // Changed while the game runs, so the bar and the plate have to move with the banner and not
  // merely start in the right place.
  game.Game().GetLocalServices().adverts->SetBannerHeightShare(0.1F);
  const auto taller = heightsOverBanner();
  for (const auto& [name, height] : usual) {
    EXPECT_GT(height, 0) << name;
    // Half a pixel is left for rounding.
    EXPECT_NEAR(taller.at(name), height, 0.5) << name;
  }
}

TEST_F(ScreensTest, EveryTextStandsOutFromWhatIsBehindIt) {
  const auto check = [this] {
    // A fresh meter for each screen, so that a low value is reported only where it was measured.
    ContrastMeter meter(Art());
    game.App().Draw(meter);
    // Without this, a screen that drew no text would pass the loop below unnoticed.
    EXPECT_FALSE(meter.contrasts.empty());
    // 4.5 is the guidelines' minimum for text of normal size.
    for (const auto& [text, contrast] : meter.contrasts) EXPECT_GE(contrast, 4.5F) << text;
  };
  game.Launch();
  check();
  Tour(check);

  // Both offers then need no machines, so the speed offer can be pressed in a game without any.
  // The file has to be written before the restart that reads it.
  data->Write(
      "remote-config.json",
      R"({"speedOfferButtonEnableMachineCount": 0, "incomeOfferButtonEnableMachineCount": 0})");
  game.options.isEditor = true;  // An offer starts without its video.
  Restart();
  game.Run(5);
  Press("SpeedOffer");
  game.Run(30);
  // The badge must still be there after 30 seconds, or the check would measure a screen without
  // it.
  ASSERT_TRUE(game.Look().Shows("BOOST"));
  check();
}

TEST_F(ScreensTest, ATouchThatMissesTheButtonsAndThePanelsReachesTheFactoryAndOneOnAPanelNothing) {
  const auto check = [this] {
    const auto buttons = ReachableButtons();
    const auto panels = Testing::ScreenPanels(game.App());
    // Probes the centre of each cell of 10 by 10 in a window of 540 by 960: i = 0 gives (5, 5), i
    // = 55 gives (15, 15) and the last, 5183, gives (535, 955).
    for (int i = 0; i < 54 * 96; ++i) {
      const Vec2 point = Vec2(i % 54, i / 54) * 10.0F + 5.0F;
      const auto covers = [point](const auto& each) { return each.second.Contains(point); };
      // Buttons are left out first, so one that stands on a panel does not count against the
      // panel.
      if (std::ranges::any_of(buttons, covers)) continue;
      const Engine::Component* receiver = Canvases().ReceiverAt(point);
      const auto panel =
          std::ranges::find_if(panels, [point](const auto& each) { return each.Covers(point); });
      const auto isBeside = [point](const auto& each) { return each.bounds.Contains(point); };
      if (panel != panels.end()) {
        // An assertion in this lambda ends only the lambda, so one wrong point is reported per
        // check, not thousands.
        ASSERT_EQ(receiver, nullptr) << panel->name << " at " << point.x << ", " << point.y;
      } else if (std::ranges::none_of(panels, isBeside)) {  // A tilted panel's corners are left.
        // The cast gives null both for no receiver and for one of another type, so either fails.
        ASSERT_TRUE(dynamic_cast<const Systems::Input::InputCanvas*>(receiver))
            << point.x << ", " << point.y;
      }
    }
  };
  game.options.isEditor = true;  // An offer starts without its video.
  Launch();
  check();

  Start();
  // The toast is not among the listed panels, so the check that follows demands that touches pass
  // through it to the factory.
  auto* toast =
      SystemRef<Systems::Windows::WindowSystem>()->ForceGet<Systems::Windows::ToastMessageWindow>();
  toast->Appear();
  toast->ShowPanel("Hello");
  game.Run(0.5);
  EXPECT_TRUE(game.Look().Shows("Hello"));
  check();

  // The income's offer opens with the third press, and its boost hangs a badge beside the income.
  for (const char* press : {"Press0Unlock", "Press1Unlock", "Press2Unlock"}) Buy(press);
  Press("IncomeOffer");
  ASSERT_TRUE(game.Look().Shows("BOOST"));
  check();
}

TEST_F(ScreensTest, EveryKindOfButtonAnswersATapWithOneSoundAndANewMachineWithAFanfareBesides) {
  const auto audio = std::make_shared<Testing::RecordingAudio>();
  game.services.audio = audio;
  Start();
  const auto heardOn = [&](const char* button) {
    // Empties the recorder, so that only sounds started by this press are counted.
    audio->Take();
    Press(button);
    std::string names;
    for (const auto& start : audio->Take()) {
      // The names are joined, so a click played twice reads "clickclick" and fails. Clips that are
      // not among the interface's sounds are ignored.
      for (const auto& sound : SystemRef<Systems::Audio::SoundSystem>()->uiSounds) {
        if (sound->clip == start.clip) names += sound->name;
      }
    }
    return names;
  };
  // One continuous session, so the order matters: the menu opens before its row is bought and
  // closes before the settings open. Switching the sound off is silent itself and mutes the next
  // press; switching it on is heard again.
  for (const auto& [button, sound] : {std::pair{"Band1Unlock", "click"},
                                      {"Press0Unlock", "clickunlock"},
                                      {"Press0Upgrade", "click"},
                                      {"MenuButton", "click"},
                                      {"BuyArmTweak", "click"},
                                      {"Background", "click"},
                                      {"SettingsButton", "click"},
                                      {"VibrationToggle", "switch_on"},
                                      {"VibrationToggle", "switch_off"},
                                      {"SoundToggle", ""},
                                      {"PrivacyPolicy", ""},
                                      {"SoundToggle", "switch_on"}}) {
    EXPECT_EQ(heardOn(button), sound) << button;
  }
}

TEST_F(ScreensTest, AFanfareGreetsOnlyAMachineThatThePlayerBuysNotOneRestoredAtLaunch) {
  const auto audio = std::make_shared<Testing::RecordingAudio>();
  game.services.audio = audio;
  // Reading empties the recorder, so each call counts the fanfares since the call before.
  const auto fanfares = [&] {
    const auto& sounds = SystemRef<Systems::Audio::SoundSystem>()->uiSounds;
    const auto unlock = std::ranges::find(sounds, std::string("unlock"),
                                          [](const auto& sound) { return sound->name; });
    return std::ranges::count(audio->Take(), (*unlock)->clip,
                              &Testing::RecordingAudio::Start::clip);
  };
  Start();
  for (const char* machine : {"Band1Unlock", "Press0Unlock", "Press1Unlock", "Press0Arm1Unlock"}) {
    Buy(machine);
    EXPECT_EQ(fanfares(), 1) << machine;
  }
  Restart();
  game.Run(5);
  // Covers the restart and the five seconds after it, since the last purchase's count emptied the
  // recorder.
  EXPECT_EQ(fanfares(), 0);
}

TEST_F(ScreensTest, OnlyATapOutsideItsCardClosesAPopUp) {
  Start();
  Press("MenuButton");
  // The closing point has to come last, as nothing opens the pop-up again. The points are the
  // driver's, with y counted from the top.
  for (const auto& [point, staysOpen] :
       {std::pair{Vec2(150, 400), true}, {Vec2(270, 140), true}, {Vec2(270, 866), false}}) {
    game.Down(point);
    game.Up(point);
    game.Run(0.5);
    EXPECT_EQ(game.Look().Find("BuyArmTweak") != nullptr, staysOpen) << point.y;
  }
}

TEST_F(ScreensTest, TheButtonsOfTheWonAndFailedWindowsLoadTheLevelOnceAlsoTheBonusOne) {
  Start();
  Testing::EventSpy<Systems::Levels::Events::LevelLoadedEvent> loads;
  const auto tapTwice = [&](const char* button) {
    game.Run(0.5);
    loads.events.clear();
    // Kept before the first press, because the button may be gone when the second tap needs its
    // place. No time is run between the two taps here, which is the case that could load a level
    // twice.
    const Vec2 center = game.Look().Find(button)->center;
    game.Press(button);
    game.Down(center);
    game.Up(center);
    game.Run(1.5);
    EXPECT_EQ(loads.events.size(), 1U) << button;
  };
  gameStates->WinGame();
  tapTwice("NextButton");
  EXPECT_EQ(game.App().Scenes().Find<UI::LevelPanel>()->levelText->text, "Level 2");
  EXPECT_EQ(game.Look().state, "GameReadyState");

  const SystemRef<Systems::Levels::LevelSystem> levels;
  // Sets the index back after the win, so the retry must load the level whose ID is "bonus".
  levels->SetLevelIndex(0);
  gameStates->FailGame();
  tapTwice("RetryButton");
  EXPECT_EQ(levels->CurrentLevel()->ID(), "bonus");
  EXPECT_EQ(game.Look().state, "GameReadyState");
}

TEST_F(ScreensTest, MoneyThatComesWithAPlaceFliesFromThereIntoTheCounter) {
  Start();
  auto* panel = game.App().Scenes().Find<Systems::Currency::CurrencyPanelHandler>();
  const auto icons = [panel] {
    std::vector<const Engine::RectTransform*> found;
    for (const auto& child : panel->Owner().Children()) {
      if (child->Name() == "FlyingCurrency") {
        found.push_back(&child->Require<Engine::RectTransform>());
      }
    }
    return found;
  };
  const Vec2 earnedAt(100, 300);
  // Turns the screen point into a world point at depth 12, so the icons must appear at the same
  // screen point when projected back.
  const Vec3 world =
      SystemRef<Systems::Cameras::CameraSystem>()->MainCamera()->ScreenToWorldPoint({earnedAt, 12});

  // Compares the shortened text, so an amount has to be large enough to change what is displayed.
  const auto shows = [panel](double amount) {
    return panel->currencyText->text == Utility::Extentions::DoubleExtentions::AbbrivateNum(amount);
  };
  CurrencyData& gold = *panel->currencyData;
  bool completed = false;
  gold.AddCurrency(5e6, world, [&] { completed = true; });
  game.Run(0.05);
  // So soon after the start the icons have hardly left, which is why their centre may be only 2
  // pixels off.
  ASSERT_EQ(icons().size(), 10U);
  EXPECT_LT(glm::distance(icons().front()->ScreenRect().Center(), earnedAt), 2);
  game.Run(0.5);
  // The balance already holds the 5e6, but the counter keeps them back until the icons arrive.
  EXPECT_TRUE(shows(gold.Currency() - 5e6)) << "The factory's own earnings show at once.";
  game.Run(0.3);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(icons().empty());
  EXPECT_TRUE(shows(gold.Currency()));
}

TEST_F(ScreensTest, TheHandsPopInsAndCursorThatTheGameNeverShowsWorkToo) {
  using namespace Systems::Feedbacks;
  using namespace Systems::Tutorials;
  Start();
  const SystemRef<TutorialSystem> tutorials;
  for (BaseHandTutorial* hand : std::initializer_list<BaseHandTutorial*>{
           tutorials->ForceGet<TapHandTutorial>(), tutorials->ForceGet<EightSlideHandTutorial>()}) {
    hand->Appear();
    game.Run(0.4);
    // Two looks 0.4 seconds apart must differ, which shows that the hand is animated and not
    // merely displayed.
    const Rect before = hand->handRectTransform->ScreenRect();
    game.Run(0.4);
    EXPECT_NE(hand->handRectTransform->ScreenRect(), before);
  }

  const SystemRef<FeedbackSystem> feedbacks;
  feedbacks->Create<TextFeedback>()->Appear();
  EXPECT_TRUE(game.Look().Shows("Feedback"));
  std::set<Engine::SpriteRef> faces;
  // Sixteen different sprites prove that each type has a picture of its own; a missing one is not
  // inserted and lowers the count.
  for (int type = 1; type <= 16; ++type) {
    auto& emoji = feedbacks->Create<EmojiFeedback>()->SetEmojiType(static_cast<EmojiType>(type));
    emoji.Appear();
    if (emoji.image->sprite) faces.insert(emoji.image->sprite);
  }
  EXPECT_EQ(faces.size(), 16U);

  Engine::SceneObject& cursor = Screens::FingerCursorTemplate({Art()})->Instantiate();
  game.App().Pointers().Move(Engine::PointerSystem::mouse, {100, 200});
  game.Run(2);
  EXPECT_TRUE(
      cursor.GetInChildren<Engine::Image>()->GetRectTransform().ScreenRect().Contains({100, 200}));
  // Nothing here removes the pop-ins, so they must have gone by themselves within the two seconds.
  EXPECT_FALSE(game.App().Scenes().Find<BaseFeedback>());
}

}  // namespace
}  // namespace Korvalo::Content
