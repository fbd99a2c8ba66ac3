#include "app/game_run.h"

#include <stdexcept>

#include "content/start_game.h"
#include "framework/core/save/save_system.h"

namespace Korvalo::Launcher {
namespace {

using Systems::Save::SaveSystem;

/// Before anything can read the save, or write beside it.
Engine::Services WithReadableSave(Engine::Services services) {
  Systems::Save::SaveStore::RequireReadable(*services.data);
  return services;
}

}  // namespace

GameRun::GameRun(Engine::Services services, Engine::LaunchOptions options)
    : app(WithReadableSave(std::move(services)), std::move(options)),
      localServices(Local::InstallLocalServices(app)) {
  Content::StartGame(app);
  // As a phone does. The save system counts on it, and passes over the first resume notice.
  app.SetPaused(false);
}

void GameRun::Close() {
  // A second notice would count the time spent minimised as time played, and lose its earnings.
  if (!app.IsPaused()) app.SetPaused(true);
  const std::optional<std::string> unsaved = SystemRef<SaveSystem>()->Unsaved();
  app.Quit();
  if (unsaved) throw std::runtime_error("Your progress could not be saved: " + *unsaved);
}

}  // namespace Korvalo::Launcher
