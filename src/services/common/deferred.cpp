/*
 * Starts a routine that waits for a frame, then calls back.
 */
#include "services/common/deferred.h"

namespace Korvalo::Local {
namespace {

// Taken by value, so that the coroutine keeps its own callback across the wait.
Engine::Routine WaitThenCall(std::function<void()> callback) {
  co_await Engine::NextFrame();
  callback();
}

}  // namespace

void CallNextFrame(Engine::Scheduler& scheduler, std::function<void()> callback) {
  scheduler.Start(WaitThenCall(std::move(callback)));
}

}  // namespace Korvalo::Local
