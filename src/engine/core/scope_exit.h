#pragma once

#include <utility>

namespace Korvalo::Engine {

/// Runs an action when its scope is left: by return, by exception, or because the routine that
/// holds it was stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action(); }

 private:
  Action action;
};

}  // namespace Korvalo::Engine
