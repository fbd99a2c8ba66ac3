#include "app/game_run.h"

#include "content/start_game.h"

namespace Korvalo::Launcher {

GameRun::GameRun(Engine::Services services, Engine::LaunchOptions options)
    : app(std::move(services), std::move(options)),
      localServices(Local::InstallLocalServices(app)) {
  Content::StartGame(app);
  // As a phone does. The save system counts on it, and passes over the first resume notice.
  app.SetPaused(false);
}

void GameRun::Close() {
  // A second notice would count the time spent minimised as time played, and lose its earnings.
  if (!app.IsPaused()) app.SetPaused(true);
  app.Quit();
}

}  // namespace Korvalo::Launcher
