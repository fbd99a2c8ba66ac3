#pragma once

#include <functional>

#include "engine/routines/scheduler.h"

namespace Korvalo::Local {

/// How the local services answer: like a real one, never inside the call that asked.
void CallNextFrame(Engine::Scheduler& scheduler, std::function<void()> callback);

}  // namespace Korvalo::Local
