#include "app/game_run.h"

#include <stdexcept>

#include <fmt/core.h>

#include "content/start_game.h"
#include "framework/core/save/save_system.h"
#include "framework/flow/game_states/game_state_system.h"

namespace Korvalo::Launcher {
namespace {

using Systems::Save::SaveSystem;

/// Before anything can read the save, or write beside it; what does so keeps clear of the room that
/// the next save needs.
Engine::Services WithReadableSave(Engine::Services services) {
  Systems::Save::SaveStore::RequireReadable(*services.data);
  *services.saveRoom = {.largestFile = Systems::Save::SaveStore::LargestFile(*services.data)};
  return services;
}

/// Only then has every system and object of the game put its values in the save; before, a first
/// run's save would be a small part of the next one. The loading cover is still there.
Engine::Routine SaveOnceTheLevelHasLoaded() {
  const SystemRef<Systems::GameStates::GameStateSystem> states;
  co_await Engine::WaitUntil([&states] { return !states->IsGameInitialState(); });
  SystemRef<SaveSystem>()->SaveToDisk();
}

}  // namespace

GameRun::GameRun(Engine::Services services, Engine::LaunchOptions options)
    : app(WithReadableSave(std::move(services)), std::move(options)),
      localServices(Local::InstallLocalServices(app)) {
  Content::StartGame(app);
  // A card that fails between the check and the load: the game has taken nothing yet, and a new
  // game must not be saved over the old one.
  if (const auto& withheld = SystemRef<SaveSystem>()->Withheld()) {
    throw std::runtime_error(
        fmt::format("The save cannot be read, and is left as it is: {}", *withheld));
  }
  // Where the next save may not fit, or there is none yet, the first one comes as soon as the level
  // has loaded: the player then sees from the start whether progress can be saved.
  if (!Systems::Save::SaveStore::HasRoomForNextSave(*app.GetServices().data).value_or(false)) {
    app.Tasks().Start(SaveOnceTheLevelHasLoaded());
  }
  // As a phone does. The save system counts on it, and passes over the first resume notice.
  app.SetPaused(false);
}

void GameRun::Close() {
  SystemRef<SaveSystem> save;
  // A second notice would count the time spent minimised as time played, and lose its earnings.
  if (!app.IsPaused()) {
    app.SetPaused(true);
  } else if (save->Unsaved()) {
    save->SaveToDisk();  // Room may have been made since the pause's save failed.
  }
  const std::optional<std::string> unsaved = save->Unsaved();
  app.Quit();
  if (unsaved) throw std::runtime_error("Your progress could not be saved: " + *unsaved);
}

}  // namespace Korvalo::Launcher
