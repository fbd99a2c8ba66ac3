/*
 * Ties an SDL subsystem to an object's lifetime; a failed start is not paired with a quit.
 */
#include "platform/window/sdl_subsystem.h"

#include <SDL.h>

namespace Korvalo::Platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flag)
    : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (running) SDL_QuitSubSystem(flag);
}

}  // namespace Korvalo::Platform
