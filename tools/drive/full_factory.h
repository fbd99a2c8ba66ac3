#pragma once

#include "drive/driver.h"

namespace Korvalo::Drive {

/// Launches the game, waits for its level, and starts play with a tap on the floor.
void StartPlaying(Driver& driver);

/// Buys all there is through the pointer, with granted money, and lets the factory run until nine
/// palettes stand. No advert is ready afterwards, so none stops the clock.
void BuildFullFactory(Driver& driver);

}  // namespace Korvalo::Drive
