#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/game_folders.h"
#include "drive/driver.h"

namespace Korvalo::Testing {

/// The whole game with its shipped content, and a data directory in memory that outlasts restarts.
/// A warning, error or exception that the test does not take from the log fails it.
class PlayTest : public ::testing::Test {
 protected:
  PlayTest() {
    game.services.content = Launcher::OpenContent();
    game.services.data = data;
    game.options.logSink = [this](Engine::LogType type, std::string_view message) {
      if (type != Engine::LogType::Log) problems.emplace_back(message);
    };
  }

  ~PlayTest() override {
    game.Kill();
    EXPECT_THAT(problems, ::testing::IsEmpty()) << "The log holds problems that no one expected.";
  }

  /// Launches the game, and waits until loading is over and it is ready for the first touch.
  void Launch() {
    game.Launch();
    Engine::Log::SetFilter(Engine::LogType::Warning);  // Whatever the shipped settings let pass.
    game.Run(3);
  }

  /// Launches the game and starts play with a tap on the floor.
  void Start() {
    Launch();
    const Engine::Vec2 floor = Engine::Vec2(game.device->screen.size) * Engine::Vec2(0.02F, 0.75F);
    game.Down(floor);
    game.Up(floor);
    game.Run(1);
    ASSERT_EQ(game.Look().state, "GamePlayingState");
  }

  /// Quits, which saves, stays away that long and starts play again.
  void Restart(double secondsAway = 0) {
    game.Quit();
    game.Skip(secondsAway);
    Start();
  }

  /// Presses a button, and waits for what it opens or closes.
  void Press(std::string_view name) {
    game.Press(name);
    game.Run(0.5);
  }

  /// Grants exactly the price, and presses the button.
  void Buy(std::string_view name) {
    const Drive::Sight sight = game.Look();
    const Drive::Button* button = sight.Find(name);
    ASSERT_TRUE(button && button->price) << name << " is not for sale.";
    game.Grant(*button->price);
    Press(name);
  }

  /// Throws when the save dictionary has no such value of that type.
  template <class T>
  T Saved(const std::string& key) {
    return std::get<T>(game.Look().saved.at(key));
  }

  std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

  const std::shared_ptr<Engine::MemoryStorage> data = std::make_shared<Engine::MemoryStorage>();
  Drive::Driver game;

 private:
  std::vector<std::string> problems;
};

}  // namespace Korvalo::Testing
