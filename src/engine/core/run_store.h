#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace Korvalo::Engine {

/// The class-wide state of one run of the game: one value per type, made on first use. What would
/// be a mutable static lives here, so that a new run in the same process inherits nothing.
class RunStore {
 public:
  RunStore();
  RunStore(const RunStore&) = delete;
  RunStore& operator=(const RunStore&) = delete;
  ~RunStore();

  /// None between runs.
  static RunStore* Current() { return current; }

  template <class T>
  T& Get() {
    const std::size_t slot = slotOf<T>;
    if (slot < slots.size() && slots[slot]) [[likely]] {
      return *static_cast<T*>(slots[slot]);
    }
    return Make<T>(slot);
  }

 private:
  /// Apart from Get, which the application is found through dozens of times a frame, so that
  /// what Get leaves is a few loads and compares.
  template <class T>
  [[gnu::noinline]] T& Make(std::size_t slot) {
    Fill(slot, std::make_shared<T>());
    return *static_cast<T*>(slots[slot]);
  }

  struct Value {
    std::size_t slot;
    std::shared_ptr<void> memory;
  };

  static std::size_t NewSlot();
  /// Numbered before main, so that asking for it costs no test of whether it is numbered yet. No
  /// run exists before main to ask for one.
  template <class T>
  static inline const std::size_t slotOf = NewSlot();
  void Fill(std::size_t slot, std::shared_ptr<void> memory);

  static inline RunStore* current = nullptr;

  std::vector<void*> slots;
  std::vector<Value> values;  // In order of creation; they go in reverse.
};

/// The current run's only T.
template <class T>
T& PerRun() {
  assert(RunStore::Current() && "No Application is running.");
  return RunStore::Current()->Get<T>();
}

}  // namespace Korvalo::Engine
