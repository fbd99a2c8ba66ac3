/*
 * Drives the game through the text protocol, one command to a line and one JSON answer to each,
 * and compares the answers with what the game itself reports. The tests cover refused lines, the
 * two clocks, taps by position and by name, saving on quit and repeatable runs. Positions in
 * answers and commands count from the top left, while the game's own input counts from the bottom
 * left, so tests that use both convert with Flipped.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/factory/floor_plan.h"
#include "drive/protocol.h"
#include "engine/scene/scene_manager.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "game/camera_controllers/camera_controller.h"
#include "game/inputs/world_ui_input_handler.h"
#include "platform/files/disk_storage.h"
#include "platform/pictures/sdl_picture_codec.h"
#include "support/play_test.h"
#include "support/temporary_folder.h"

namespace Korvalo::Drive {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class DriverTest : public Testing::PlayTest {
 protected:
  /// Fails to parse unless there is exactly one answer.
  json Ask(const std::string& commands) {
    // The input ends after these commands but the game lives on, so its state carries over from
    // one call to the next.
    std::istringstream input(commands + "\n");
    std::ostringstream output;
    Serve(game, input, output);
    EXPECT_EQ(std::ranges::count(output.str(), '\n'), 1);
    return json::parse(output.str());
  }

  const json ok = {{"ok", true}};
};

TEST_F(DriverTest, ABadLineIsRefusedWithAReasonAndChangesNothing) {
  Start();
  const json before = Ask("look");
  const Engine::DateTime then = game.clock->now;
  // Besides unknown words, these lines hold missing, surplus, non-finite and far too large
  // arguments. The bytes that are not UTF-8 must not be echoed as they are, or the answer could
  // not be parsed as JSON.
  for (const char* line : {"",
                           "dance",
                           "\xff\xfe",
                           "run",
                           "run 1s",
                           "run -1",
                           "run nan",
                           "run 1e300",
                           "run 1 0",
                           "run 1 60 60",
                           "down 1",
                           "down 1e99 1",
                           "up 1 2 3",
                           "press",
                           "press Nothing",
                           "press Claim",
                           "grant inf",
                           "grant 5 coins",
                           "skip -1e300",
                           "pause now",
                           "quit 0",
                           "shot",
                           "shot /no/such/folder/frame.png"}) {
    const json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_NE(answer.value("error", ""), "") << line;
  }
  EXPECT_EQ(Ask("look"), before);
  EXPECT_EQ(game.clock->now, then);
}

TEST_F(DriverTest, TheWallClockMovesWithFramesAndSkipsAndTheGameOnlyWithFrames) {
  game.Launch();
  const Engine::DateTime start = game.clock->now;
  EXPECT_EQ(Ask("look")["gameTime"], 0);
  // "run 2" makes 120 frames at 60 a second and "run 1 7" makes 7 more, 127 in all. While paused,
  // "run 10" moves the wall clock but adds no frames, so that clock ends at 2 + 1 - 60 + 10 = -47
  // s. A trailing carriage return is accepted.
  for (const char* line : {"run 2", "run 1 7\r", "skip -60", "pause", "run 10", "resume"}) {
    EXPECT_EQ(Ask(line), ok) << line;
  }
  EXPECT_EQ(game.App().GetTime().Frame(), 127);
  EXPECT_NEAR(Ask("look")["gameTime"], 3, 1e-9);
  EXPECT_EQ(game.clock->now - start, -47s);
}

TEST_F(DriverTest, AButtonIsPressedWhereLookReportsIt) {
  Start();
  const json sight = Ask("look");
  const auto button = std::ranges::find_if(
      sight["buttons"], [](const json& each) { return each["name"] == "Press0Unlock"; });
  ASSERT_NE(button, sight["buttons"].end());
  EXPECT_EQ(sight["saved"]["Korva.BandSystem.MoneyRollCount"], 1);
  // The dump has digits enough to be read back as the same number, so the sum below can be
  // compared exactly.
  EXPECT_EQ(Ask("grant " + button->at("price").dump()), ok);
  EXPECT_EQ(Ask("look")["currency"], sight["currency"].get<double>() + button->value("price", 0.0));

  // Near the corner, so that the size is held to account too.
  const std::string point =
      fmt::format("{} {}", button->value("x", 0) + button->value("width", 0) / 4,
                  button->value("y", 0) - button->value("height", 0) / 4);
  // With y running down from the top, the point lies a quarter of the width to the right of the
  // centre and a quarter of the height above it.
  for (const char* verb : {"down ", "move ", "up "}) EXPECT_EQ(Ask(verb + point), ok);
  EXPECT_FALSE(game.Look().Find("Press0Unlock"));
}

TEST_F(DriverTest, APressWhoseTapAnotherButtonTakesIsRefusedAndOneThatCannotPayIsNot) {
  Start();
  game.Grant(*game.Look().Find("Press0Unlock")->price);
  EXPECT_EQ(Ask("press SettingsButton"), ok);
  game.Run(0.5);
  // The tag lies under the pop-up, and the menu's button under its shade, which closes it.
  for (const char* covered : {"Press0Unlock", "MenuButton"}) {
    const json answer = Ask(fmt::format("press {}", covered));
    EXPECT_EQ(answer["ok"], false) << covered;
    EXPECT_EQ(answer.value("error", ""), fmt::format("The tap on \"{}\" was refused", covered));
  }
  // Time for the menu to open, had the tap on the shade gone through to its button.
  game.Run(2);
  EXPECT_TRUE(game.Look().Find("Press0Unlock"));
  EXPECT_FALSE(game.Look().Find("BuyOfflineEarning")) << "The menu opened.";

  // Takes all the money away, so that the tap arrives but cannot buy.
  game.Grant(-game.Look().currency);
  EXPECT_EQ(Ask("press Press0Unlock"), ok) << "The tap reached the tag, which the game ignores.";
  EXPECT_TRUE(game.Look().Find("Press0Unlock"));
}

TEST_F(DriverTest, PressReachesAButtonOffTheScreenEvenWhileTheCameraIsMoving) {
  Start();
  const float z = game.Look().camera.z;
  Buy("Band1Unlock");  // There are several, of which one is in view.
  EXPECT_EQ(game.Look().camera.z, z);
  game.App().GetStage().camera->GetTransform().SetCoordinate<Engine::Axis::Z>(100);
  // Makes sure that the tag really is beyond the left edge, or the press would prove nothing about
  // panning.
  ASSERT_LT(game.Look().Find("Press0Unlock")->center.x, 0);
  Buy("Press0Unlock");
  EXPECT_FALSE(game.Look().Find("Press0Unlock"));
}

TEST_F(DriverTest, PressPansATagOutFromUnderThePanelsOfTheScreen) {
  // In a wide window the money and the income stand in the top left corner, where the tags of the
  // presses pass as the line is panned; with enough bands open, over the figures of their prices.
  game.device->screen = Engine::Screen::Whole({960, 540});
  Start();

  Engine::Application& app = game.App();
  auto& input = *app.Scenes().Find<Papermint::Inputs::WorldUI_InputHandler>();
  // A tag on the screen that a tap at its centre would not reach.
  const auto hidden = [&]() -> std::optional<Button> {
    for (const Button& button : game.Look().buttons) {
      // Look counts y from the top, the safe area and the input from the bottom.
      const Engine::Vec2 center = Flipped(button.center, app);
      if (!button.worldCenter || !button.name.ends_with("Unlock") ||
          !app.GetScreen().safeArea.Contains(center)) {
        continue;
      }
      // Where nothing takes the tap the cast gives null, and the button counts as hidden too.
      const auto* taker = dynamic_cast<const Engine::Component*>(input.ClickableAt(center).Get());
      if (!taker || taker->Owner().Name() != button.name) return button;
    }
    return std::nullopt;
  };
  const auto& limits = *app.Scenes().Find<Papermint::CameraControllers::CameraController>();
  Engine::Transform& camera = app.GetStage().camera->GetTransform();
  std::optional<Button> tag;
  for (int band = 1; band < Content::FloorPlan::bandCount && !tag; ++band) {
    Buy(fmt::format("Band{}Unlock", band));
    game.Run(1);  // Until the camera has backed away.
    // Both loops stop at the first hidden tag and leave the camera where it was found; one more
    // step or purchase would move it away.
    for (float z = limits.minZ; z <= limits.maxZ && !tag; z += 0.25F) {
      camera.SetCoordinate<Engine::Axis::Z>(z);
      tag = hidden();
    }
  }
  ASSERT_TRUE(tag) << "No tag passes under a panel.";
  // Put together before the press, which may pan the camera.
  const std::string where = fmt::format("{} at {}, {} with the camera at {}", tag->name,
                                        tag->center.x, tag->center.y, camera.Position().z);

  EXPECT_EQ(Ask(fmt::format("grant {}", *tag->price)), ok);
  EXPECT_EQ(Ask("press " + tag->name), ok);
  EXPECT_FALSE(game.Look().Find(tag->name)) << where;
}

TEST_F(DriverTest, QuitSavesAndTheEndOfTheInputDoesNot) {
  Start();
  Buy("Press0Unlock");
  const auto files = data->files;
  game.Kill();
  EXPECT_EQ(data->files, files);

  Start();
  Buy("Press0Unlock");
  // Quit ends the serving, so the look after it gets no answer; a second answer would make Ask
  // fail.
  EXPECT_EQ(Ask("quit\nlook"), ok);
  Start();
  EXPECT_FALSE(game.Look().Find("Press0Unlock"));
}

TEST_F(DriverTest, TheSameSeedGivesTheSameRunWhetherOrNotItIsWatched) {
  const Testing::TemporaryFolder folder;
  const auto play = [&](bool watched) {
    // Both runs have to begin as new games; files left by the first would change the second.
    data->files.clear();
    Start();
    Buy("Press0Unlock");
    if (watched) {
      // The path holds a space, so the command has to take the rest of the line as one path.
      EXPECT_GT(Ask("shot " + folder / "a frame.png")["drawCalls"], 0);
    }
    for (int second = 0; second < 5; ++second) {
      game.Run(1);
      if (watched) game.Look();
    }
    return Ask("look");
  };
  EXPECT_EQ(play(false), play(true));

  const std::string png = Platform::DiskStorage(folder.Path()).Read("a frame.png");
  EXPECT_EQ(Platform::SdlPictureCodec().Decode(png)->size, game.device->screen.size);
}

}  // namespace
}  // namespace Korvalo::Drive
