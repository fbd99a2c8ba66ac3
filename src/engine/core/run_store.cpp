#include "engine/core/run_store.h"

namespace Korvalo::Engine {

RunStore::RunStore() {
  assert(!current && "One run at a time.");
  current = this;
}

RunStore::~RunStore() {
  while (!values.empty()) {
    // Taken out first, because a value's destructor may ask for other values.
    const Value last = std::move(values.back());
    values.pop_back();
    slots[last.slot] = nullptr;
  }
  current = nullptr;
}

std::size_t RunStore::NewSlot() {
  static std::size_t count = 0;  // Numbers the types; holds nothing of any run.
  return count++;
}

void RunStore::Fill(std::size_t slot, std::shared_ptr<void> memory) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  slots[slot] = memory.get();
  values.push_back({slot, std::move(memory)});
}

}  // namespace Korvalo::Engine
