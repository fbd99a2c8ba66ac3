#pragma once

namespace Korvalo::Engine {
class Application;
}

namespace Korvalo::Platform {

class Window;

/// Runs frames at the target rate, and passes on fingers and the pause and resume notices. Returns
/// when the window is closed or SIGINT, SIGTERM or SIGHUP arrives, but for a SIGTERM or SIGHUP that
/// the program was started with ignored (as nohup starts it); ending the run is the caller's
/// business.
void RunMainLoop(Engine::Application& app, Window& window);

}  // namespace Korvalo::Platform
