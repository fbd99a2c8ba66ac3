#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scope_exit.h"

namespace Korvalo::Engine {

/// Two handlers are the same when they are the same method of the same object.
struct HandlerId {
  template <auto Method>
  static HandlerId Of(const Object& target) {
    return {&target, &methodTag<Method>};
  }
  bool operator==(const HandlerId&) const = default;

  const Object* target = nullptr;
  const void* method = nullptr;

 private:
  template <auto Method>
  static constexpr char methodTag = 0;  // Only its address matters.
};

class HandlerList : public Object {
 public:
  /// Takes out the newest handler with this id, if there is one.
  virtual void RemoveHandler(HandlerId id) = 0;
  virtual std::size_t Count() const = 0;
};

/// Removes a handler from its list when it goes. The list may go first.
class [[nodiscard]] Subscription {
 public:
  Subscription(HandlerList& list, HandlerId id) : list(list), id(id) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&&) = delete;
  ~Subscription() {
    if (list) list->RemoveHandler(id);
  }

 private:
  Handle<HandlerList> list;
  HandlerId id;
};

/// A list of handlers that they may change while it is being invoked. A handler whose object has
/// been destroyed is never called. What a handler throws reaches the invoker.
template <class... Args>
class CallbackList final : public HandlerList {
 public:
  template <auto Method, class Target>
  void Add(Target& target) {
    Append(HandlerId::Of<Method>(target),
           [&target](Args... args) { std::invoke(Method, target, args...); });
  }

  /// Stays for as long as `owner` lives.
  void Add(const Object& owner, std::function<void(Args...)> handler) {
    Append({&owner, nullptr}, std::move(handler));
  }

  template <auto Method, class Target>
  Subscription Subscribe(Target& target) {
    Add<Method>(target);
    return {*this, HandlerId::Of<Method>(target)};
  }

  template <auto Method>
  void Remove(const Object& target) {
    RemoveHandler(HandlerId::Of<Method>(target));
  }

  void RemoveHandler(HandlerId id) override {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [id](const auto& entry) { return entry->Is(id); });
    if (found == entries.rend()) return;
    (*found)->removedDuring = walksStarted;
    hasStaleEntries = true;
    Tidy();
  }

  bool Contains(HandlerId id) const {
    return std::ranges::any_of(entries, [id](const auto& entry) { return entry->Is(id); });
  }

  std::size_t Count() const override {
    return std::ranges::count_if(entries, [](const auto& entry) { return entry->IsListed(); });
  }

  /// Calls the handlers oldest first. Changes take effect from the next call.
  void Invoke(Args... args) {
    const auto walking = BeginWalk();
    const std::uint64_t walk = walksStarted;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
      if (entries[i]->removedDuring >= walk) Call(*entries[i], args...);
    }
  }

  /// Calls the handlers newest first. One that is removed on the way is not called; one that is
  /// added waits for the next call.
  void InvokeNewestFirst(Args... args) {
    const auto walking = BeginWalk();
    for (std::size_t i = entries.size(); i-- > 0;) {
      if (entries[i]->removedDuring == never) Call(*entries[i], args...);
    }
  }

 private:
  static constexpr std::uint64_t never = UINT64_MAX;

  struct Entry {
    bool IsListed() const { return removedDuring == never && owner; }
    bool Is(HandlerId other) const { return id == other && IsListed(); }

    HandlerId id;
    Handle<const Object> owner;
    std::function<void(Args...)> handler;
    std::uint64_t removedDuring = never;  // The latest walk that had begun by then.
  };

  void Append(HandlerId id, std::function<void(Args...)> handler) {
    entries.push_back(std::make_unique<Entry>(Entry{id, id.target, std::move(handler)}));
  }

  void Call(const Entry& entry, Args... args) {
    if (entry.owner) {
      entry.handler(args...);
    } else {
      hasStaleEntries = true;
    }
  }

  auto BeginWalk() {
    ++walksStarted;
    ++walksRunning;
    return ScopeExit([this] {
      --walksRunning;
      Tidy();
    });
  }

  void Tidy() {
    if (!hasStaleEntries || walksRunning > 0) return;
    hasStaleEntries = false;
    std::erase_if(entries, [](const auto& entry) { return !entry->IsListed(); });
  }

  std::vector<std::unique_ptr<Entry>> entries;  // A running handler must not move.
  std::uint64_t walksStarted = 0;
  int walksRunning = 0;
  bool hasStaleEntries = false;
};

}  // namespace Korvalo::Engine
