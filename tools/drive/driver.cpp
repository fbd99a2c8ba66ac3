/*
 * Runs the game inside this process, with a clock and a device that the driver holds, and works it
 * as a player would with one finger. Launch builds the game from the services, so these must be
 * filled in before it. Run moves the clock frame by frame and Skip moves it in one leap. Press
 * finds a button by name, brings it into view, taps it, and judges by the click counts whether the
 * tap was taken.
 */
#include "drive/driver.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/scene/scene_manager.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "engine/tweens/tweener.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer_system.h"
#include "framework/flow/currency/currency_system.h"
#include "game/inputs/world_ui_input_handler.h"
#include "platform/files/disk_storage.h"
#include "platform/pictures/sdl_picture_codec.h"
#include "platform/text/font_measure.h"

namespace Korvalo::Drive {
namespace {

constexpr int finger = 0;
constexpr double highestFrameRate = 10'000;

/// Refuses to leave the years 1 to 9999, which also keeps the clock's count from overflowing.
Engine::DateTime Later(Engine::DateTime moment, double seconds) {
  using namespace std::chrono;
  // The first moment that is too late; the comparison below leaves it out.
  constexpr sys_days end = year{10'000} / January / 1;
  const duration<double> step(seconds);
  // Checked on the floating-point value, because converting one that is out of range to whole
  // ticks would be undefined. A negative step is allowed as far back as minimumDateTime.
  if (!(step >= Engine::minimumDateTime - moment && step < end - moment) || std::isnan(seconds)) {
    throw Refusal("That would take the clock out of the calendar");
  }
  return moment + round<Engine::DateTime::duration>(step);
}

/// Whether the world button is on an object of that name.
bool IsNamed(const Papermint::Inputs::IClickable* clickable, std::string_view name) {
  // A clickable is only an interface, so this cast finds out whether it is a component as well.
  // Null stays null, and the answer is then no.
  const auto* component = dynamic_cast<const Engine::Component*>(clickable);
  return component && component->Owner().Name() == name;
}

}  // namespace

Driver::Driver() {
  // The game and the driver share these objects, so a change to the clock here is what the game
  // reads.
  services.device = device;
  services.clock = clock;
  services.pictureCodec = std::make_shared<Platform::SdlPictureCodec>();
  services.textMeasure = std::make_shared<Platform::FontMeasure>();
}

// A game that is still there is destroyed first, without the Close that Quit gives it.
void Driver::Launch() { game.emplace(services, options); }

void Driver::Quit() {
  // Cleared first, so that the text tells only of this quit.
  unsavedAtQuit.reset();
  try {
    Game().Close();
  } catch (const std::exception& failure) {
    // The game is dropped even when closing fails. The reason is kept for later and the failure
    // still reaches the caller.
    unsavedAtQuit = failure.what();
    game.reset();
    throw;
  }
  game.reset();
}

void Driver::Run(double seconds, double framesPerSecond) {
  if (seconds < 0) throw Refusal("Time cannot run backwards");
  // Written as a negation so that NaN is refused too. NaN seconds pass the test above, but Later
  // refuses them.
  if (!(framesPerSecond > 0 && framesPerSecond <= highestFrameRate)) {
    throw Refusal(fmt::format("The frame rate must be above 0 and at most {}", highestFrameRate));
  }
  Engine::Application& app = App();
  // Every moment is reckoned from the start, so that the clock's rounding does not add up.
  const Engine::DateTime start = clock->now;
  // Called for its check alone, before any frame has run. The extra frame covers rounding: 0.26
  // seconds at 10 frames a second become 3 frames, which end at 0.3.
  Later(start, seconds + 1 / framesPerSecond);
  const std::int64_t frames = std::llround(seconds * framesPerSecond);
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    clock->now = start;
    clock->Advance(static_cast<double>(frame) / framesPerSecond);
    app.RunFrame(1 / framesPerSecond);
  }
}

// Runs no frame, so the game meets the whole gap at once in its next one. Unlike Run, it can also
// go back.
void Driver::Skip(double seconds) { clock->now = Later(clock->now, seconds); }

void Driver::Down(Engine::Vec2 point) {
  // Points come in from the top left, like Button::center, and are flipped for the engine.
  App().Pointers().Press(finger, Flipped(point, App()));
  RunOneFrame();
}

void Driver::Move(Engine::Vec2 point) {
  App().Pointers().Move(finger, Flipped(point, App()));
  RunOneFrame();
}

void Driver::Up(Engine::Vec2 point) {
  App().Pointers().Release(finger, Flipped(point, App()));
  RunOneFrame();
}

void Driver::Press(std::string_view name) {
  const Button button = Locate(name);
  const bool isInWorld = button.worldCenter.has_value();
  BringIntoView(button);
  const Engine::Vec2 center = Locate(name).center;  // Where the camera has moved it.
  auto* world = App().Scenes().Find<Papermint::Inputs::WorldUI_InputHandler>();
  const Engine::Handle<Engine::Clickable> control = isInWorld ? nullptr : ScreenControl(name);
  const auto clicks = [&] {
    // The handler keeps one count for the world, while a control on the screen has its own. With
    // nothing to ask, the count is 0.
    if (isInWorld) return world ? world->Clicks() : 0;
    return control ? control->Clicks() : 0;
  };
  // Read after the camera has moved and before the finger goes down, so that only this tap can
  // raise it.
  const int before = clicks();
  Down(center);
  Up(center);
  // In the world a higher count may come from a neighbour, so the name is checked as well. Without
  // a handler the count stays at 0, and the second half, which uses it, is not reached.
  const bool isClicked =
      clicks() > before && (!isInWorld || IsNamed(world->LastClicked().Get(), name));
  if (!isClicked) throw RefusedTap(fmt::format("The tap on \"{}\" was refused", name));
}

void Driver::Grant(double amount) {
  RequireRunning();
  CurrencyRef()->AddCurrency(amount, /*isAnimated=*/false);
}

int Driver::Shot(const std::filesystem::path& file) {
  App().Draw(Renderer());
  // A bare file name has no parent folder until it is made absolute.
  const std::filesystem::path target = std::filesystem::absolute(file);
  Platform::DiskStorage(target.parent_path())
      .Write(target.filename().string(),
             Platform::SdlPictureCodec().EncodePng(*Renderer().ReadPicture()));
  return Renderer().DrawCalls();
}

Launcher::GameRun& Driver::Game() {
  RequireRunning();
  return *game;
}

Platform::OffscreenRenderer& Driver::Renderer() {
  // Made at the first picture and then kept, so a run without pictures creates none.
  return renderer ? *renderer : renderer.emplace();
}

void Driver::RequireRunning() const {
  if (!game) throw Refusal("The game is not running");
}

Button Driver::Locate(std::string_view name) {
  const std::vector<Button> buttons = ActiveButtons(App());
  // Returns a copy, since the list it points into ends with this call.
  if (const Button* button = FindButton(buttons, name)) return *button;
  throw Refusal(fmt::format("There is no active button named \"{}\"", name));
}

Engine::Handle<Engine::Clickable> Driver::ScreenControl(std::string_view name) {
  Engine::Clickable* topmost = nullptr;
  for (Engine::Clickable* clickable : App().GetCanvases().Clickables()) {
    // Keeps the last match, which is the topmost, and so agrees with the choice that FindButton
    // makes.
    if (clickable->Owner().Name() == name) topmost = clickable;
  }
  return topmost;
}

// Not when a panel of the screen stands over its middle or over the figures of its price, where the
// input finds them through the measure of the text.
bool Driver::TakesTapAt(std::string_view name, Engine::Vec2 point) {
  auto* input = App().Scenes().Find<Papermint::Inputs::WorldUI_InputHandler>();
  // With no handler to ask, nothing is known to be in the way, so the camera is not moved on this
  // account.
  if (!input) return true;
  return IsNamed(input->ClickableAt(point).Get(), name);
}

void Driver::BringIntoView(const Button& button) {
  if (!button.worldCenter) return;
  const Engine::Camera& camera = *App().GetStage().camera;
  const Engine::Vec3 seen = camera.WorldToScreenPoint(*button.worldCenter);
  // A positive z means in front of the camera. The screen is built anew as a whole one, so a
  // button beside a notch counts as in view.
  if (seen.z > 0 && Engine::Screen::Whole(App().GetScreen().size).safeArea.Contains(seen) &&
      TakesTapAt(button.name, seen)) {
    return;
  }

  // A move that is under way would take the camera back between the press and the release.
  Engine::Transform& pose = camera.GetTransform();
  // Must come before the position is read below, since completing the move puts the camera at its
  // end.
  App().Tweens().Kill(pose, Engine::KillMode::Complete);
  const Engine::Vec3 right = pose.Right();
  // Finds how far to slide along world z until the button has no sideways offset. With right at
  // (0, 0, -1), the camera at z = 5 and the button at z = 8, that is -3 / -1 = 3, so the camera
  // goes to 8. It needs a right.z other than 0.
  const float toMiddle = glm::dot(*button.worldCenter - pose.Position(), right) / right.z;
  pose.SetPosition(pose.Position() + Engine::worldForward * toMiddle);
}

}  // namespace Korvalo::Drive
