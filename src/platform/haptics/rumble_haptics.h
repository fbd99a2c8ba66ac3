#pragma once

#include <memory>

#include "engine/services/haptics.h"

namespace Korvalo::Platform {

/// The first device that can rumble: a phone's vibrator, or a game pad. Without one, haptics are
/// not supported.
std::shared_ptr<Engine::Haptics> OpenHaptics();

}  // namespace Korvalo::Platform
