/*
 * Suspends the awaiting routine until one predicate sees both conditions true at the same check.
 */
#include "game/rewarded_buttons/rewarded_wait.h"

#include "framework/flow/game_states/game_state_system.h"
#include "framework/publishing/bridge/framework_system.h"

namespace Korvalo::Papermint::RewardedButtons {

Engine::Routine WaitUntilVideosCanBeOffered() {
  SystemRef<Korvalo::Systems::GameStates::GameStateSystem> gameStateSystem;
  SystemRef<Korvalo::Systems::Publishing::FrameworkSystem> frameworkSystem;
  // Capturing by reference works because both system references live in this coroutine's frame,
  // which outlasts the wait.
  co_await Engine::WaitUntil(
      [&] { return gameStateSystem->IsGamePlaying() && frameworkSystem->IsReardedReady(); });
}

}  // namespace Korvalo::Papermint::RewardedButtons
