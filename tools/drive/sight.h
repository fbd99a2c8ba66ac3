#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drive/buttons.h"
#include "services/adverts/local_adverts.h"

namespace Korvalo::Launcher {
class GameRun;
}

namespace Korvalo::Drive {

using SavedScalar = std::variant<bool, int, double>;

/// What there is to know about a game at one moment.
struct Sight {
  const Button* Find(std::string_view name) const { return FindButton(buttons, name); }
  bool Shows(std::string_view text) const;

  std::string state;
  double gameTime = 0;
  double currency = 0;
  double incomePerSecond = 0;
  Local::AdvertKind ad = Local::AdvertKind::None;
  Engine::Vec3 camera{0};
  /// Those of the screen canvases.
  std::vector<std::string> texts;
  std::vector<Button> buttons;
  /// The save dictionary's booleans and numbers, as they stand in memory.
  std::map<std::string, SavedScalar, std::less<>> saved;
};

/// Changes nothing.
Sight Observe(Launcher::GameRun& game);

}  // namespace Korvalo::Drive
