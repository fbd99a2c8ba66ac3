#pragma once

#include "engine/routines/routine.h"

namespace Korvalo::Papermint::RewardedButtons {

/// Until the game is being played and a rewarded video is ready; at least a frame.
Engine::Routine WaitUntilVideosCanBeOffered();

}  // namespace Korvalo::Papermint::RewardedButtons
