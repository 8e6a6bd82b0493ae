#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace tovalin {

// How often this thread has asked for memory.
std::size_t AllocationCount();

// Reports, as the counter "allocations", how often each iteration asked for memory while this
// lived. Make one just before a benchmark's loop.
class CountAllocations {
 public:
  explicit CountAllocations(benchmark::State& state);
  ~CountAllocations();

 private:
  benchmark::State& state_;
  std::size_t before_;
};

}  // namespace tovalin
