#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/recycled.h"

namespace Korvalo::Engine {

/// What a suspended routine is waiting for. Awaiting one hands control back to the scheduler.
struct Wait {
  enum class Kind : std::uint8_t { GameTime, RealTime, Condition, EndOfFrame };

  Kind kind = Kind::GameTime;
  double seconds = 0;
  bool (*isMet)(const void* condition) = nullptr;
  const void* condition = nullptr;  // Lives in the suspended routine's frame.

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().strand->innermost = routine;
    routine.promise().strand->wait = *this;
  }
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// In game time. Like every wait but EndOfFrame it lasts at least until the next frame.
inline Wait WaitForSeconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait WaitForRealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Tests the condition once a frame, starting with the next one.
template <class Condition>
class WaitUntil {
  static_assert(std::is_trivially_copyable_v<Condition>,
                "Capture by reference: GCC 12 destroys other captures in a co_await twice.");

 public:
  explicit WaitUntil(Condition condition) : condition(condition) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    Wait{Wait::Kind::Condition, 0, IsMet, &condition}.await_suspend(routine);
  }
  void await_resume() const {}

 private:
  static bool IsMet(const void* condition) { return (*static_cast<const Condition*>(condition))(); }

  Condition condition;
};

/// What a started routine shares with the routines that it awaits.
struct Strand {
  std::coroutine_handle<> innermost;
  Wait wait;
  bool stopped = false;

  /// A routine that was stopped while it ran gets no further than its next co_await or its end.
  std::coroutine_handle<> ContinueWith(std::coroutine_handle<> next) const {
    return stopped || !next ? std::noop_coroutine() : next;
  }
};

namespace Detail {

template <class T>
struct Returns {
  void return_value(T value) { result.emplace(std::move(value)); }
  T TakeResult() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct Returns<void> {
  void return_void() {}
  void TakeResult() {}
};

}  // namespace Detail

/// A sequence of steps spread over frames. It does nothing until a Scheduler starts it or another
/// routine awaits it; either runs its first step at once. It outlives the call that made it, so it
/// takes its arguments by value and is never a lambda with captures.
template <class T>
class [[nodiscard]] Coroutine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept {
      return ended.promise().strand->ContinueWith(ended.promise().caller);
    }
  };

  struct promise_type : Detail::Returns<T>, Recycled {
    Coroutine get_return_object() { return Coroutine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    Strand* strand = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;
  };

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Coroutine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame.promise().caller = caller;
    frame.promise().strand = caller.promise().strand;
    return frame.promise().strand->ContinueWith(frame);
  }
  T await_resume() {
    if (frame.promise().exception) std::rethrow_exception(frame.promise().exception);
    return frame.promise().TakeResult();
  }

 private:
  friend class Scheduler;

  explicit Coroutine(Frame frame) : frame(frame) {}

  Frame frame;
};

using Routine = Coroutine<void>;

}  // namespace Korvalo::Engine
