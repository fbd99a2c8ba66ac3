#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "content/factory/floor_plan.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "engine/stage/world_text.h"
#include "engine/ui/canvases.h"
#include "framework/publishing/events/machine_events.h"
#include "framework/ui/input/input_canvas.h"
#include "game/camera_controllers/camera_controller.h"
#include "game/inputs/world_ui_input_handler.h"
#include "game/upgradables/print_machine_upgrade_button.h"
#include "screen_panels.h"
#include "support/event_spy.h"
#include "support/failing_storage.h"
#include "support/play_test.h"
#include "support/windows.h"

namespace Korvalo::Testing {
namespace {

using Content::FloorPlan::bandCount;
using Content::FloorPlan::pressCount;
using Drive::Button;
using Engine::Vec2;
using Engine::Vec3;
using Papermint::Upgradables::PrintMachineUpgradeButton;

class FactoryTest : public PlayTest {
 protected:
  FactoryTest() { game.options.isEditor = true; }  // No interstitials.

  /// Waits for the camera too.
  void OpenBand(int band) {
    Buy(fmt::format("Band{}Unlock", band));
    game.Run(1);
  }

  const std::shared_ptr<FailingStorage> disk = std::make_shared<FailingStorage>(data);

  std::vector<Button> WorldButtons() {
    std::vector<Button> buttons = game.Look().buttons;
    std::erase_if(buttons, [](const Button& button) { return !button.worldCenter; });
    return buttons;
  }

  /// As far as a player could.
  void PanTo(float z) {
    const auto& limits =
        *game.App().Scenes().Find<Papermint::CameraControllers::CameraController>();
    Engine::Transform& camera = game.App().GetStage().camera->GetTransform();
    camera.SetCoordinate<Engine::Axis::Z>(std::clamp(z, limits.minZ, limits.maxZ));
  }

  /// Whether a touch there reaches the world, and in it a button of that name.
  bool Reaches(Vec2 fromTopLeft, const std::string& name) { return TakerAt(fromTopLeft) == name; }

  /// The name of the screen button or the object in the world that a touch there reaches; empty
  /// outside the safe area.
  std::string TakerAt(Vec2 fromTopLeft) {
    Engine::Application& app = game.App();
    const Vec2 point = Drive::Flipped(fromTopLeft, app);
    if (!app.GetScreen().safeArea.Contains(point)) return "";
    for (const Button& other : Drive::ActiveButtons(app)) {
      if (!other.worldCenter && Touch(other, {.center = fromTopLeft})) return other.name;
    }
    const auto hit = app.Physics().RayCast(app.GetStage().camera->ScreenPointToRay(point));
    return hit ? hit->collider->Owner().Name() : "";
  }

  static bool Touch(const Button& a, const Button& b) {
    return glm::all(glm::lessThan(glm::abs(a.center - b.center), (a.size + b.size) / 2.0F));
  }

  void ExpectUsableButtons() {
    // By the shorter side, so that a landscape window is held to what a portrait one of the same
    // width shows.
    const Vec2 screen = game.device->screen.size;
    const float smallest = 40 * std::min(screen.x, screen.y) / 540;
    const std::vector<Button> all = WorldButtons();
    ASSERT_GE(all.size(), pressCount);
    for (const Button& distant : all) {
      PanTo(distant.worldCenter->z);
      const std::vector<Button> buttons = WorldButtons();
      const Button& button = *std::ranges::find(buttons, distant.worldCenter, &Button::worldCenter);
      SCOPED_TRACE(button.name);
      EXPECT_GE(std::min(button.size.x, button.size.y), smallest);
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        EXPECT_TRUE(Reaches(button.center + corner * button.size * 0.47F, button.name));
      }
      for (const Button& other : buttons) {
        EXPECT_TRUE(&other == &button || !Touch(button, other)) << "overlaps " << other.name;
      }
    }
  }
};

class FactoryButtonsTest : public FactoryTest, public ::testing::WithParamInterface<Window> {};

TEST_P(FactoryButtonsTest, AreLargeApartAndWithinReachAtEveryBandCount) {
  constexpr std::array bought = {0, 1, 2, 3, 5, 6, 7};  // One stays on offer between two others.
  game.device->screen = GetParam().screen;
  Start();
  ExpectUsableButtons();
  for (const int press : bought) Buy(fmt::format("Press{}Unlock", press));
  ExpectUsableButtons();
  for (int band = 1; band < bandCount; ++band) {
    SCOPED_TRACE(fmt::format("with {} bands", band + 1));
    OpenBand(band);
    ExpectUsableButtons();
    for (const int press : bought) Buy(fmt::format("Press{}Arm{}Unlock", press, band));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FactoryButtonsTest,
                         ::testing::Values(Window::Whole({540, 960}), Window::Whole({1080, 2400}),
                                           Window::Whole({960, 540}), Window::Whole({1280, 720}),
                                           Window::Whole({1200, 500})),
                         ByWindow);

/// Rewarded videos are ready to start, and no interstitial comes in between. Saves may be made to
/// fail, which shows their notice.
class FactoryLayoutTest : public FactoryTest, public ::testing::WithParamInterface<Window> {
 protected:
  FactoryLayoutTest() {
    game.options.isEditor = false;
    data->Write("remote-config.json",
                R"({"interstitialFrequencyFirstTime": 100000, "interstitialFrequency": 100000})");
    disk->failsReading = false;
    game.services.data = disk;
  }

  void ShowTheSaveNotice() {
    disk->failure = std::make_error_code(std::errc::no_such_file_or_directory);
    disk->FailAt(0, /*fromThenOn=*/true);
    game.Pause();
    game.Resume();
    game.Run(0.1);
    ASSERT_TRUE(game.Look().Shows("Your progress cannot be saved:\nthe folder is missing."));
    // The resume reads back the copy that stayed in memory.
    EXPECT_THAT(TakeProblems(),
                ::testing::Each(::testing::AnyOf(::testing::StartsWith("Writing error: "),
                                                 ::testing::HasSubstr("its copy"))));
  }

  /// With the next save, which lands.
  void HideTheSaveNotice() {
    disk->Recover();
    game.Pause();
    game.Resume();
    game.Run(1);
    ASSERT_FALSE(game.Look().Shows("Your progress cannot be saved:\nthe folder is missing."));
  }

  /// The box around a rectangle in the world, as a screenshot shows it.
  Button SeenBox(std::string name, const Engine::Mat4& toWorld, const Engine::Rect& rect) {
    const Engine::Camera& camera = *game.App().GetStage().camera;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 corner :
         {rect.Min(), rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
      const Vec2 point = Drive::Flipped(
          Vec2(camera.WorldToScreenPoint(Engine::TransformPoint(toWorld, Vec3(corner, 0)))),
          game.App());
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    return {std::move(name), (low + high) / 2.0F, high - low};
  }

  /// The arms' values, each as large as it may be drawn, which is the whole of its rectangle, less
  /// what does not show: a touch of a pixel or so at its edge, where the glyphs' side bearings
  /// leave no ink. In portrait a tag at the edge of the view comes that close.
  std::vector<Button> Values() {
    std::vector<Button> values;
    for (const auto* text : game.App().Scenes().FindAll<Engine::WorldText>()) {
      const Engine::SceneObject& object = text->Owner();
      if (object.Name() != "Value" || text->text.empty()) continue;
      const Engine::Rect rect{-text->size.x / 2, -text->size.y / 2, text->size.x, text->size.y};
      values.push_back(SeenBox(object.Parent()->Name() + "'s value",
                               object.GetTransform().LocalToWorld(), rect));
      values.back().size -= 3.0F;
    }
    return values;
  }

  /// The figures of a price, where the measure of the text finds them as they are drawn, in the
  /// space of its rectangle.
  Engine::Rect FiguresOf(const Engine::Text& price) {
    return game.App().GetServices().textMeasure->Bounds(price.text, price.style,
                                                        price.GetRectTransform().GetRect());
  }

  /// The figures of a price as a screenshot shows them.
  Button SeenFigures(std::string name, const Engine::Text& price) {
    return SeenBox(std::move(name), price.GetTransform().LocalToWorld(), FiguresOf(price));
  }

  /// Of each button in the world, the price whose figures a panel of the screen reaches over while
  /// a tap reaches the button anywhere on it, with the panel's name; and the button that refuses a
  /// tap on its middle while its figures are on the screen and clear of every panel.
  std::set<std::string> HiddenPrices() {
    Engine::Application& app = game.App();
    auto& input = *app.Scenes().Find<Papermint::Inputs::WorldUI_InputHandler>();
    std::vector<Button> panels;
    for (const ScreenPanel& panel : ScreenPanels(app)) {
      const Engine::Rect& rect = panel.bounds;
      const Vec2 top = Drive::Flipped(rect.Max(), app);
      panels.push_back({panel.name, Vec2(rect.Center().x, top.y + rect.height / 2), rect.Size()});
    }
    const Vec2 screen = game.device->screen.size;
    std::set<std::string> hidden;
    for (auto* button : app.Scenes().FindAll<Papermint::Upgradables::WorldUIButton>()) {
      const Engine::Text* price = PriceOf(*button);
      if (!price) {
        ADD_FAILURE() << button->Owner().Name() << " shows no price.";
        continue;
      }
      const Button seen = SeenFigures(button->Owner().Name(), *price);
      const Button plate = SeenBox(button->Owner().Name(), button->GetTransform().LocalToWorld(),
                                   button->Owner().Require<Engine::RectTransform>().GetRect());
      const auto isTapped = [&](Vec2 share) {
        const Vec2 point = Drive::Flipped(plate.center + (share - 0.5F) * plate.size, app);
        return input.ClickableAt(point).Get() == button;
      };
      std::optional<bool> tappable;  // Found out only where a panel reaches over the figures.
      for (const Button& area : panels) {
        if (!Touch(seen, area)) continue;
        for (int i = 0; i < 25 && !tappable.value_or(false); ++i) {
          tappable = isTapped(Vec2(i % 5, i / 5) / 4.0F);
        }
        if (*tappable) hidden.insert(seen.name + "'s price under " + area.name);
      }
      const bool onScreen =
          glm::all(glm::greaterThanEqual(seen.center - seen.size / 2.0F, Vec2(0))) &&
          glm::all(glm::lessThanEqual(seen.center + seen.size / 2.0F, screen));
      // Only where a tap on its middle reaches it, not a screen button or another tag.
      if (!tappable.has_value() && onScreen && TakerAt(plate.center) == seen.name &&
          !isTapped(Vec2(0.5F))) {
        hidden.insert(seen.name + " refuses a tap with its price in view");
      }
    }
    return hidden;
  }

  /// The text that a world button's template names its price: on a tag the amount, on a badge the
  /// word that stands for it. It is found by its name, whatever the button tells the input of it.
  static const Engine::Text* PriceOf(const Papermint::Upgradables::WorldUIButton& button) {
    const Engine::SceneObject* word = button.Owner().FindDescendant("Price");
    return word ? word->Get<Engine::Text>() : nullptr;
  }

  /// Moves the camera, as no player can, so that it sees a point in the world at that point of the
  /// screen, from the top left. It keeps its direction and how far ahead of it the point stands.
  void SeeAt(Vec3 world, Vec2 fromTopLeft) {
    const Engine::Camera& camera = *game.App().GetStage().camera;
    Engine::Transform& pose = camera.GetTransform();
    const Vec3 direction =
        camera.ScreenPointToRay(Drive::Flipped(fromTopLeft, game.App())).direction;
    const float ahead = glm::dot(world - pose.Position(), pose.Forward());
    pose.SetPosition(world - direction * (ahead / glm::dot(direction, pose.Forward())));
  }

  /// The point of the button's plate that lies that share of its width from its middle, as seen.
  Vec2 PlatePoint(const Papermint::Upgradables::WorldUIButton& button, float share) {
    const Button plate = SeenBox(button.Owner().Name(), button.GetTransform().LocalToWorld(),
                                 button.Owner().Require<Engine::RectTransform>().GetRect());
    return plate.center + Vec2(share * plate.size.x, 0);
  }

  /// Moves the camera, as no player can, so that a panel of the screen reaches from the side over a
  /// quarter of the figures of the button's price, at the height of the panel's middle, where the
  /// far end of the plate then stands clear of the screen. Returns where on that end to tap, as a
  /// share of the plate's width from its middle; none where no panel leaves room for the plate
  /// beside it.
  std::optional<float> StandPriceUnderAPanel(const Papermint::Upgradables::WorldUIButton& button) {
    Engine::Application& app = game.App();
    const Engine::Text& price = *PriceOf(button);
    const Engine::Rect rect = FiguresOf(price);
    const Engine::Mat4 toWorld = price.GetTransform().LocalToWorld();
    const Button seen = SeenBox("price", toWorld, rect);
    for (const ScreenPanel& panel : ScreenPanels(app)) {
      // The panel's left edge over the price's right end, or its right edge over the left end.
      for (const float side : {-1.0F, 1.0F}) {
        const Vec2 edge =
            Drive::Flipped(panel.bounds.Center() + Vec2(side * panel.bounds.width / 2, 0), app);
        const Vec2 end = seen.center - Vec2(side * seen.size.x / 2, 0);
        const Vec2 shift = edge - Vec2(side * seen.size.x / 4, 0) - end;
        const float share = side * 0.4F;
        const Vec2 spot = Drive::Flipped(PlatePoint(button, share) + shift, app);
        if (!app.GetScreen().safeArea.Contains(spot) ||
            !dynamic_cast<const Systems::Input::InputCanvas*>(app.GetCanvases().ReceiverAt(spot))) {
          continue;
        }
        const float endX = side > 0 ? rect.Min().x : rect.Max().x;
        SeeAt(Vec3(Engine::TransformPoint(toWorld, Vec3(endX, rect.Center().y, 0))), end + shift);
        return share;
      }
    }
    return std::nullopt;
  }

  /// Those of which any part is on the screen.
  std::vector<Button> VisibleButtons() {
    const Vec2 screen = game.device->screen.size;
    std::vector<Button> buttons = game.Look().buttons;
    std::erase_if(buttons, [&](const Button& button) {
      return glm::any(glm::greaterThanEqual(glm::abs(button.center - screen / 2.0F),
                                            (screen + button.size) / 2.0F));
    });
    return buttons;
  }

  /// Pairs of a button in the world and another that it reaches over, by name.
  static std::set<std::string> Overlaps(const std::vector<Button>& buttons) {
    std::set<std::string> overlaps;
    for (const Button& world : buttons) {
      for (const Button& other : buttons) {
        if (world.worldCenter && &other != &world && Touch(world, other)) {
          overlaps.insert(world.name + " and " + other.name);
        }
      }
    }
    return overlaps;
  }

  /// What a tag or badge in the world reaches over besides: the arms' values.
  std::set<std::string> OverlapsWithValues() {
    std::vector<Button> buttons = VisibleButtons();
    std::ranges::copy(Values(), std::back_inserter(buttons));
    return Overlaps(buttons);
  }

  /// From one end of the line to the other, as a finger would take it.
  void ExpectClearAlongTheLine() {
    constexpr float step = 0.5F;
    const auto& limits =
        *game.App().Scenes().Find<Papermint::CameraControllers::CameraController>();
    std::set<std::string> overlaps;
    std::set<std::string> hidden;
    for (float z = limits.minZ; z < limits.maxZ + step; z += step) {
      PanTo(z);
      overlaps.merge(OverlapsWithValues());
      hidden.merge(HiddenPrices());
    }
    EXPECT_THAT(overlaps, ::testing::IsEmpty());
    EXPECT_THAT(hidden, ::testing::IsEmpty());
  }

  /// Where a player who aims at one of two buttons that stand close may touch: the corners of a
  /// button in the world that lie near another button, by the button's name, and the middle of what
  /// two of them share, by the names of both.
  static std::vector<std::pair<std::string, Vec2>> SharedSpots(const std::vector<Button>& buttons,
                                                               Vec2 screen) {
    const float near = 0.06F * std::min(screen.x, screen.y);
    const auto onScreen = [&](Vec2 point) {
      return glm::all(glm::greaterThan(point, Vec2(0))) && glm::all(glm::lessThan(point, screen));
    };
    std::vector<std::pair<std::string, Vec2>> spots;
    for (const Button& button : buttons) {
      if (!button.worldCenter) continue;
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        // A little inside, since the box around a tag that the camera sees aslant is larger.
        const Vec2 point = button.center + corner * button.size * 0.35F;
        const auto shares = [&](const Button& other) {
          return &other != &button &&
                 glm::all(glm::lessThan(glm::abs(point - other.center), other.size / 2.0F + near));
        };
        if (onScreen(point) && std::ranges::any_of(buttons, shares)) {
          spots.emplace_back(button.name, point);
        }
      }
      for (const Button& other : buttons) {
        if (&other == &button || !Touch(button, other)) continue;
        const Vec2 low =
            glm::max(button.center - button.size / 2.0F, other.center - other.size / 2.0F);
        const Vec2 high =
            glm::min(button.center + button.size / 2.0F, other.center + other.size / 2.0F);
        if (onScreen((low + high) / 2.0F)) {
          spots.emplace_back(button.name + " and " + other.name, (low + high) / 2.0F);
        }
      }
    }
    return spots;
  }

  /// Hides the price tags of these arms and shows their badges instead, as an arm does when it
  /// offers its free level after an upgrade that left too little money for the next. Two at once
  /// are the most there are. The money is spent, or the arms would take their badges back.
  void OfferFreeLevels(std::span<PrintMachineUpgradeButton* const> arms, bool offered) {
    game.Grant(-game.Look().currency);
    for (PrintMachineUpgradeButton* arm : arms) {
      if (offered) {
        arm->upgradeWorldUIButton->Hide();
        arm->rewardedWorldUIButton->Show();
      } else {
        arm->rewardedWorldUIButton->Hide();
        arm->upgradeWorldUIButton->Show();
      }
    }
  }

  /// The arm's badge stands inside the area that its price tag took, which it replaces.
  void ExpectInTheTagsPlace(PrintMachineUpgradeButton& arm) {
    Papermint::Upgradables::UpgradeWorldUIButton& tag = *arm.upgradeWorldUIButton;
    Papermint::Upgradables::RewardedWorldUIButton& badge = *arm.rewardedWorldUIButton;
    const auto seen = [&](const Engine::Component& button) {
      return SeenBox(button.Owner().Name(), button.GetTransform().LocalToWorld(),
                     button.Owner().Require<Engine::RectTransform>().GetRect());
    };
    const Button place = seen(tag);
    const Button shown = seen(badge);
    constexpr float slack = 0.5F;  // Pixels, for rounding.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(shown.center - place.center),
                                            (place.size - shown.size) / 2.0F + slack)))
        << shown.name << " at " << shown.center.x << ", " << shown.center.y << " stands outside "
        << place.name << " at " << place.center.x << ", " << place.center.y;
  }

  /// A corner takes a tap for its own button. A tap on a tag's corner, or on what a tag shares,
  /// starts no video; a badge's corners are not tapped, since its video is what it offers.
  void TapSharedSpots(std::span<PrintMachineUpgradeButton* const> arms) {
    const Vec2 screen = game.device->screen.size;
    for (const auto& [name, point] : SharedSpots(VisibleButtons(), screen)) {
      SCOPED_TRACE(fmt::format("{} at {:.0f}, {:.0f}", name, point.x, point.y));
      OfferFreeLevels(arms, true);  // Again, since income may have bought a badge back.
      const bool isCorner = name.find(' ') == std::string::npos;
      if (isCorner) {
        EXPECT_EQ(TakerAt(point), name);
      }
      if (isCorner && name.ends_with("Rewarded")) continue;
      game.Down(point);
      game.Up(point);
      const bool video = game.Look().ad != Local::AdvertKind::None;
      EXPECT_FALSE(video);
      if (video) game.Press("AdSkip");
      game.Run(0.3, 20);  // Until the tag has popped back to its size.
      if (game.Look().Find("Background")) Press("Background");  // A screen button took it.
    }
  }
};

TEST_P(FactoryLayoutTest, TagsAndBadgesStandClearOfEachOtherAndOfTheScreensButtonsAlongTheLine) {
  game.device->screen = GetParam().screen;
  Start();
  ExpectClearAlongTheLine();
  for (int press = 0; press < pressCount; ++press) Buy(fmt::format("Press{}Unlock", press));
  for (int band = 1; band < bandCount; ++band) {
    SCOPED_TRACE(fmt::format("with {} bands", band + 1));
    OpenBand(band);
    ExpectClearAlongTheLine();
    for (int press = 0; press < pressCount; ++press) {
      Buy(fmt::format("Press{}Arm{}Unlock", press, band));
    }
  }
  SCOPED_TRACE("with every arm");
  ExpectClearAlongTheLine();

  std::map<std::string, PrintMachineUpgradeButton*, std::less<>> levels;
  for (auto* arm : game.App().Scenes().FindAll<PrintMachineUpgradeButton>()) {
    levels[arm->Owner().Name()] = arm;
  }
  std::set<std::string> overlaps;
  for (int press = 0; press < pressCount; ++press) {
    for (int band = 0; band < bandCount; ++band) {
      const auto arm = [&](int index) {
        return levels.at(fmt::format("Press{}Arm{}Levels", press, index % bandCount));
      };
      const std::array arms{arm(band), arm(band + 1)};
      OfferFreeLevels(arms, true);
      const Drive::Sight sight = game.Look();
      const Button* badge = sight.Find(fmt::format("Press{}Arm{}Rewarded", press, band));
      ASSERT_TRUE(badge);
      PanTo(badge->worldCenter->z);
      overlaps.merge(OverlapsWithValues());
      ExpectInTheTagsPlace(*arms[0]);
      TapSharedSpots(arms);
      OfferFreeLevels(arms, false);
    }
  }
  EXPECT_THAT(overlaps, ::testing::IsEmpty());

  SCOPED_TRACE("with the save's notice");
  ShowTheSaveNotice();
  ExpectClearAlongTheLine();
}

// The notice stands over the line's top row, where the presses on offer are from the fourth band
// on in a tall window, and the counters are over it with the second and third in a wide one.
TEST_P(FactoryLayoutTest, PressesOnOfferTakeTapsWhileTheirPricesShowBesideTheSaveNotice) {
  game.device->screen = GetParam().screen;
  Start();
  ShowTheSaveNotice();
  ExpectClearAlongTheLine();
  for (int band = 1; band < bandCount; ++band) {
    SCOPED_TRACE(fmt::format("with {} bands", band + 1));
    OpenBand(band);
    ExpectClearAlongTheLine();
  }
  // The purchases' lines cannot be written either.
  EXPECT_THAT(TakeProblems(),
              ::testing::Each(::testing::StartsWith("Analytics events are being dropped: ")));
}

// A short price leaves room beside its figures, over which the counters reach in a wide window and
// the notice's ends in most; with five bands the first arm's level stands beside the income.
TEST_P(FactoryLayoutTest, ShortPricesTakeTapsWhileOnlyTheRoomBesideTheirFiguresIsUnderAPanel) {
  game.device->screen = GetParam().screen;
  Start();
  Buy("Press0Unlock");
  for (int band = 1; band <= bandCount; ++band) {
    SCOPED_TRACE(fmt::format("with {} bands", band));
    ExpectClearAlongTheLine();
    {
      SCOPED_TRACE("with the save's notice");
      ShowTheSaveNotice();
      ExpectClearAlongTheLine();
      HideTheSaveNotice();
    }
    if (band < bandCount) OpenBand(band);
  }
}

TEST_P(FactoryLayoutTest, ATapOnAPanelOfTheScreenBuysNothingInTheWorldBehindIt) {
  game.device->screen = GetParam().screen;
  Start();
  // The last presses stay on offer, with their tags at the top of the view.
  for (int press = 0; press < pressCount - 2; ++press) Buy(fmt::format("Press{}Unlock", press));
  for (int band = 1; band < bandCount; ++band) OpenBand(band);
  ShowTheSaveNotice();
  const auto& limits = *game.App().Scenes().Find<Papermint::CameraControllers::CameraController>();
  game.Grant(1e30);  // Whatever a tap reaches, it could buy.
  const EventSpy<Systems::Publishing::UnlockMachineEvent> unlocks;
  const EventSpy<Systems::Publishing::UpgradeMachineEvent> upgrades;
  int taps = 0;
  for (float z = limits.minZ; z < limits.maxZ + 1; z += 1) {
    PanTo(z);
    for (const ScreenPanel& panel : ScreenPanels(game.App())) {
      for (const Vec2 share : {Vec2(0.1F, 0.2F), Vec2(0.5F), Vec2(0.9F, 0.8F)}) {
        const Vec2 point = Drive::Flipped(panel.At(share), game.App());
        SCOPED_TRACE(fmt::format("{} at {:.0f}, {:.0f} with the camera at {}", panel.name, point.x,
                                 point.y, z));
        game.Down(point);
        game.Up(point);
        ++taps;
        EXPECT_EQ(unlocks.events.size() + upgrades.events.size(), 0);
        EXPECT_EQ(game.Look().ad, Local::AdvertKind::None);
      }
    }
  }
  EXPECT_GT(taps, 100);
}

TEST_P(FactoryLayoutTest, ATagOrBadgeTakesNoTapWhileAPanelOfTheScreenReachesOverItsPrice) {
  game.device->screen = GetParam().screen;
  Start();
  Buy("Press0Unlock");
  const std::vector<PrintMachineUpgradeButton*> arms =
      game.App().Scenes().FindAll<PrintMachineUpgradeButton>();
  const auto found =
      std::ranges::find(arms, "Press0Arm0Levels", [](auto* each) { return each->Owner().Name(); });
  ASSERT_NE(found, arms.end());
  PrintMachineUpgradeButton& arm = **found;
  Engine::Transform& camera = game.App().GetStage().camera->GetTransform();
  int clicks = 0;
  using Papermint::Upgradables::WorldUIButton;
  for (WorldUIButton* button : std::array<WorldUIButton*, 2>{arm.upgradeWorldUIButton.Get(),
                                                             arm.rewardedWorldUIButton.Get()}) {
    const std::string& name = button->Owner().Name();
    SCOPED_TRACE(name);
    const bool isBadge = button == arm.rewardedWorldUIButton.Get();
    OfferFreeLevels(std::array{&arm}, isBadge);
    if (!isBadge) game.Grant(1e30);  // Money would take the badge back.
    clicks = 0;
    button->clicked.Add(*button, [&clicks] { ++clicks; });
    const auto tap = [&](Vec2 point) {
      ASSERT_EQ(TakerAt(point), name) << point.x << ", " << point.y;
      game.Down(point);
      game.Up(point);
    };

    PanTo(button->GetTransform().Position().z);
    const Vec3 inView = camera.Position();
    const std::optional<float> share = StandPriceUnderAPanel(*button);
    ASSERT_TRUE(share) << "No panel leaves room beside it.";
    tap(PlatePoint(*button, *share));
    EXPECT_EQ(clicks, 0);

    camera.SetPosition(inView);  // Where the same point of the plate is tapped, and takes it.
    tap(PlatePoint(*button, *share));
    EXPECT_EQ(clicks, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FactoryLayoutTest,
                         ::testing::Values(Window::Whole({540, 960}), Window::Whole({360, 640}),
                                           Window::Whole({960, 540}), Window::Whole({1280, 720}),
                                           Window::Whole({1200, 500}), Window::Whole({1024, 768}),
                                           Window::Whole({1000, 960})),
                         ByWindow);

TEST_F(FactoryTest, TheFactoryFollowsTheFingerAlsoAfterTheWindowWasResized) {
  Start();
  game.device->screen = Engine::Screen::Whole({1080, 1920});
  game.Run(1);
  const auto tagX = [&] { return game.Look().Find("Press1Unlock")->center.x; };
  game.Down({800, 400});
  game.Move({700, 400});
  const float before = tagX();
  game.Move({500, 400});
  EXPECT_NEAR(before - tagX(), 200, 30);
}

TEST_F(FactoryTest, EveryStampLandsOnASheetAndEarnsWhatTheDisplayPromises) {
  constexpr double wholeStrokes = 7 * 8 * 0.4;  // Seconds; new presses take 7 or 8 ticks.
  Start();
  for (int band = 1; band < bandCount; ++band) OpenBand(band);
  // Each press outearns all before it, so one arm that misses is far outside the tolerance.
  for (int press = 0; press < pressCount; ++press) {
    Buy(fmt::format("Press{}Unlock", press));
    for (int band = 1; band < bandCount; ++band) {
      Buy(fmt::format("Press{}Arm{}Unlock", press, band));
    }
    game.Run(4);
    const Drive::Sight before = game.Look();
    game.Run(wholeStrokes, 20);
    const double earned = game.Look().currency - before.currency;
    EXPECT_NEAR(earned / wholeStrokes / before.incomePerSecond, 1, 1e-4) << "press " << press;
  }
}

}  // namespace
}  // namespace Korvalo::Testing
