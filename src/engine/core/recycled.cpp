#include "engine/core/recycled.h"

#include <array>
#include <new>
#include <utility>

#include "engine/core/run_store.h"

namespace Korvalo::Engine {
namespace {

constexpr std::size_t sizeStep = 16;

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t sizeClasses = 0;  // Reuse would hide a use after free.
#else
constexpr std::size_t sizeClasses = 64;
#endif

/// Ordinary heap blocks, so one may be freed in another run than it was made in, or in none.
struct SpareBlocks {
  struct Block {
    Block* next;
  };

  ~SpareBlocks() {
    for (Block* block : bySize) {
      while (block) ::operator delete(std::exchange(block, block->next));
    }
  }

  std::array<Block*, sizeClasses> bySize{};
};

std::size_t StepsIn(std::size_t size) { return (size + sizeStep - 1) / sizeStep; }

/// None for a size that is not kept, and between runs.
SpareBlocks::Block** SpareList(std::size_t size) {
  if (!RunStore::Current()) return nullptr;
  auto& lists = PerRun<SpareBlocks>().bySize;
  return StepsIn(size) < lists.size() ? &lists[StepsIn(size)] : nullptr;
}

}  // namespace

void* Recycled::operator new(std::size_t size) {
  SpareBlocks::Block** spare = SpareList(size);
  if (spare && *spare) return std::exchange(*spare, (*spare)->next);
  return ::operator new(StepsIn(size) * sizeStep);
}

void Recycled::operator delete(void* memory, std::size_t size) {
  if (SpareBlocks::Block** spare = SpareList(size)) {
    *spare = new (memory) SpareBlocks::Block{*spare};
  } else {
    ::operator delete(memory);
  }
}

}  // namespace Korvalo::Engine
