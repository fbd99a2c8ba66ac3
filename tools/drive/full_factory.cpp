/*
 * Brings a launched game into play, then buys what is for sale by pressing buttons, first in the
 * world and then in the menu pop-up. Each press is preceded by a grant of the listed price, and
 * rounds repeat until one finds nothing on offer.
 */
#include "drive/full_factory.h"

#include "engine/scene/scene_manager.h"
#include "game/palettes/palettes_manager.h"

namespace Korvalo::Drive {
namespace {

/// False when nothing is for sale. With a pop-up open, only its buttons can be reached.
bool BuyEachOnce(Driver& driver, bool inWorld) {
  bool anyForSale = false;
  for (const Button& listed : ActiveButtons(driver.App())) {
    if (!listed.price || listed.worldCenter.has_value() != inWorld) continue;
    anyForSale = true;
    // An earlier purchase may have taken it away.
    if (!FindButton(ActiveButtons(driver.App()), listed.name)) continue;
    driver.Grant(*listed.price);
    driver.Press(listed.name);
  }
  driver.Run(1, 10);
  return anyForSale;
}

void BuyAll(Driver& driver, bool inWorld) {
  constexpr int mostRounds = 1000;
  // The count is tested after a round that found offers, so the 1001st such round throws.
  for (int round = 0; BuyEachOnce(driver, inWorld); ++round) {
    if (round == mostRounds) throw Refusal("Something that is for sale cannot be bought");
  }
}

}  // namespace

void StartPlaying(Driver& driver) {
  driver.Launch();
  driver.Run(1);
  // Near the left edge, three quarters of the way down: (20, 600) on a screen of 1000 by 800.
  const Engine::Vec2 floor = Engine::Vec2(driver.device->screen.size) * Engine::Vec2(0.02F, 0.75F);
  driver.Down(floor);
  driver.Up(floor);
  driver.Run(1);
}

void BuildFullFactory(Driver& driver) {
  driver.Game().GetLocalServices().adverts->available = false;
  BuyAll(driver, true);
  driver.Press("MenuButton");
  driver.Run(1);
  BuyAll(driver, false);
  driver.Press("Background");

  using Papermint::Palettes::PalettesManager;
  Engine::SceneManager& scenes = driver.App().Scenes();
  // A count equal to maxPaletteCount still goes on, so the loop ends above it.
  do {
    driver.Run(30, 10);
  } while (std::ssize(scenes.FindAll<Papermint::Palettes::Palette>()) <=
           PalettesManager::maxPaletteCount);
}

}  // namespace Korvalo::Drive
