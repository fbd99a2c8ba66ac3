#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace Korvalo::Bench {

/// How often this thread has called operator new.
std::uint64_t Allocations();

/// Times `step`, and reports how many allocations all its runs made together.
template <class Step>
void Measure(benchmark::State& state, Step step) {
  const std::uint64_t before = Allocations();
  for ([[maybe_unused]] auto iteration : state) step();
  const std::uint64_t made = Allocations() - before;
  state.counters["allocations"] = static_cast<double>(made);
}

}  // namespace Korvalo::Bench
