#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game_run.h"
#include "drive/sight.h"
#include "engine/ui/controls.h"
#include "platform/gles/offscreen_renderer.h"

namespace Korvalo::Drive {

/// A request that cannot be carried out. The game is as it was, and can be driven on.
struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A tap that clicked not the button that it was aimed at, as when a panel of the screen or a
/// pop-up took it. Its frames have run.
struct RefusedTap : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Plays the real game without a window, on a clock of its own, as fast as it can. Positions are
/// pixels from the top left. Like Application, one runs at a time.
class Driver {
 public:
  /// Nothing runs before Launch.
  Driver();

  /// Starts the game, without a frame; one that is running is killed first. Throws for bad content.
  void Launch();
  /// Pauses, which saves, and quits. Throws, with the game ended, when that save failed.
  void Quit();
  /// Why the save of the last Quit failed, if it did.
  const std::optional<std::string>& UnsavedAtQuit() const { return unsavedAtQuit; }
  /// Ends the run and saves nothing.
  void Kill() { game.reset(); }
  bool IsRunning() const { return game.has_value(); }

  /// Real time, which passes on the wall clock even while the game is paused.
  void Run(double seconds, double framesPerSecond = defaultFrameRate);
  /// Moves the wall clock, forwards or back, without a frame; also between runs.
  void Skip(double seconds);
  void Pause() { App().SetPaused(true); }
  void Resume() { App().SetPaused(false); }

  /// Each of these three is one finger event and one frame.
  void Down(Engine::Vec2 point);
  void Move(Engine::Vec2 point);
  void Up(Engine::Vec2 point);
  /// Taps the button's centre, whatever may cover it. For a button in the world that is off the
  /// screen, the camera first moves along Z. Throws RefusedTap when the tap did not click that
  /// button, as when a panel of the screen or a pop-up took it, or the button was locked.
  void Press(std::string_view name);
  void Grant(double amount);

  Sight Look() { return Observe(Game()); }
  /// Draws the frame into a PNG file, and returns the number of draw calls.
  int Shot(const std::filesystem::path& file);

  Engine::Application& App() { return Game().App(); }
  Launcher::GameRun& Game();
  /// Made on first use, since most runs never draw.
  Platform::OffscreenRenderer& Renderer();

  static constexpr double defaultFrameRate = 60;

  const std::shared_ptr<Engine::VirtualDevice> device = std::make_shared<Engine::VirtualDevice>();
  const std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  /// For the next Launch. The data directory is in memory and outlasts a run; the content is empty
  /// until it is set, as to Launcher::OpenContent().
  Engine::Services services;
  Engine::LaunchOptions options;

 private:
  void RequireRunning() const;
  Button Locate(std::string_view name);
  /// The topmost control of that name on the screen, as Locate takes it; none if there is none.
  Engine::Handle<Engine::Clickable> ScreenControl(std::string_view name);
  void BringIntoView(const Button& button);
  /// Whether a tap there would click the world button of that name.
  bool TakesTapAt(std::string_view name, Engine::Vec2 point);
  void RunOneFrame() { Run(1 / defaultFrameRate); }

  std::optional<Platform::OffscreenRenderer> renderer;
  std::optional<Launcher::GameRun> game;
  std::optional<std::string> unsavedAtQuit;
};

}  // namespace Korvalo::Drive
