#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/factory/floor_plan.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "game/camera_controllers/camera_controller.h"
#include "game/upgradables/print_machine_upgrade_button.h"
#include "support/play_test.h"

namespace Korvalo::Testing {
namespace {

using Content::FloorPlan::bandCount;
using Content::FloorPlan::pressCount;
using Drive::Button;
using Engine::Vec2;
using Papermint::Upgradables::PrintMachineUpgradeButton;

class FactoryTest : public PlayTest {
 protected:
  FactoryTest() { game.options.isEditor = true; }  // No interstitials.

  /// Waits for the camera too.
  void OpenBand(int band) {
    Buy(fmt::format("Band{}Unlock", band));
    game.Run(1);
  }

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

class FactoryButtonsTest : public FactoryTest,
                           public ::testing::WithParamInterface<Engine::IVec2> {};

TEST_P(FactoryButtonsTest, AreLargeApartAndWithinReachAtEveryBandCount) {
  constexpr std::array bought = {0, 1, 2, 3, 5, 6, 7};  // One stays on offer between two others.
  game.device->screen = Engine::Screen::Whole(GetParam());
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
                         ::testing::Values(Engine::IVec2(540, 960), Engine::IVec2(1080, 2400),
                                           Engine::IVec2(960, 540), Engine::IVec2(1280, 720),
                                           Engine::IVec2(1200, 500)));

/// Rewarded videos are ready to start, and no interstitial comes in between.
class FactoryLayoutTest : public FactoryTest, public ::testing::WithParamInterface<Engine::IVec2> {
 protected:
  FactoryLayoutTest() {
    game.options.isEditor = false;
    data->Write("remote-config.json",
                R"({"interstitialFrequencyFirstTime": 100000, "interstitialFrequency": 100000})");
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

  /// From one end of the line to the other, as a finger would take it.
  void ExpectClearAlongTheLine() {
    constexpr float step = 0.5F;
    const auto& limits =
        *game.App().Scenes().Find<Papermint::CameraControllers::CameraController>();
    std::set<std::string> overlaps;
    for (float z = limits.minZ; z < limits.maxZ + step; z += step) {
      PanTo(z);
      overlaps.merge(Overlaps(VisibleButtons()));
    }
    EXPECT_THAT(overlaps, ::testing::IsEmpty());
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
  game.device->screen = Engine::Screen::Whole(GetParam());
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
      overlaps.merge(Overlaps(VisibleButtons()));
      TapSharedSpots(arms);
      OfferFreeLevels(arms, false);
    }
  }
  EXPECT_THAT(overlaps, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, FactoryLayoutTest,
                         ::testing::Values(Engine::IVec2(540, 960), Engine::IVec2(360, 640),
                                           Engine::IVec2(960, 540), Engine::IVec2(1280, 720),
                                           Engine::IVec2(1200, 500)));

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
