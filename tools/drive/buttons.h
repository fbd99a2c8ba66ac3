#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Korvalo::Engine {
class Application;
}

namespace Korvalo::Drive {

/// A button or toggle, on a screen canvas or in the world.
struct Button {
  std::string name;
  /// Pixels from the top left; it may lie off the screen.
  Engine::Vec2 center{0};
  Engine::Vec2 size{0};
  /// None unless it sells something.
  std::optional<double> price;
  /// None for a button on a screen canvas.
  std::optional<Engine::Vec3> worldCenter;
};

/// All that are active: those in the world by name and from the middle of the screen outwards, then
/// those on the screen from back to front.
std::vector<Button> ActiveButtons(Engine::Application& app);
/// Of several with that name, the topmost on the screen or the most central in the world; or none.
const Button* FindButton(const std::vector<Button>& buttons, std::string_view name);

/// Between the engine's screen points and those of a screenshot, either way.
Engine::Vec2 Flipped(Engine::Vec2 point, const Engine::Application& app);

}  // namespace Korvalo::Drive
