#pragma once

#include <cstddef>

namespace Korvalo::Engine {

/// A base for small things that come and go during play. The run keeps their memory for the next
/// of that size, so starting a routine does not allocate once the game is warm.
struct Recycled {
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);
};

}  // namespace Korvalo::Engine
