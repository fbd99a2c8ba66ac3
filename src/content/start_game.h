#pragma once

namespace Korvalo::Engine {
class Application;
}

namespace Korvalo::Content {

/// Loads and checks all content, registers the scenes and loads the main one; the game then plays
/// as frames run. A bad or missing asset throws before any scene exists or anything is saved.
void StartGame(Engine::Application& app);

}  // namespace Korvalo::Content
