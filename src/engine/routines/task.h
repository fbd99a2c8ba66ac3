#pragma once

#include <cassert>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"

namespace Korvalo::Engine {

/// Work that is already under way, and whose result or failure reaches whoever asks for it:
/// `co_await task.Await()`. It goes on if the Task is dropped; a failure that nobody has asked for
/// is logged.
template <class T = void>
class Task {
 public:
  /// Runs `work` up to its first wait inside the call.
  Task(Scheduler& scheduler, Coroutine<T> work) { scheduler.Start(Run(std::move(work), outcome)); }

  bool IsDone() const { return outcome->value || outcome->failure; }

  /// Rethrows a failure.
  T Result() const {
    assert(IsDone());
    outcome->wasSeen = true;
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    if constexpr (!std::is_void_v<T>) return *outcome->value;
  }

  Coroutine<T> Await() const { return Join(*this); }

 private:
  struct Outcome {
    ~Outcome() {
      if (failure && !wasSeen) LogExceptions([this] { std::rethrow_exception(failure); });
    }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr failure;
    bool wasSeen = false;
  };

  static Routine Run(Coroutine<T> work, std::shared_ptr<Outcome> outcome) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await work;
        outcome->value.emplace();
      } else {
        T result = co_await work;
        outcome->value.emplace(std::move(result));
      }
    } catch (...) {
      outcome->failure = std::current_exception();
    }
  }

  static Coroutine<T> Join(Task task) {
    while (!task.IsDone()) co_await NextFrame();
    co_return task.Result();
  }

  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

}  // namespace Korvalo::Engine
