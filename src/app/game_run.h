#pragma once

#include "engine/application/application.h"
#include "services/local_services.h"

namespace Korvalo::Launcher {

/// The whole game, started and ready for its first frame. Destroying it without Close saves
/// nothing.
class GameRun {
 public:
  /// Throws for content that is missing or bad, and for a save that cannot be read; nothing has
  /// been saved then.
  GameRun(Engine::Services services, Engine::LaunchOptions options);

  /// Sends the pause notice, on which the game saves, and then the quit notice. Throws, once the
  /// game has quit, when that last save reached the disk nowhere.
  void Close();

  Engine::Application& App() { return app; }
  const Local::LocalServices& GetLocalServices() const { return localServices; }

 private:
  Engine::Application app;
  Local::LocalServices localServices;
};

}  // namespace Korvalo::Launcher
