#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// The array and non-throwing forms are defined in terms of these.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace tovalin {

std::size_t AllocationCount() { return allocations; }

CountAllocations::CountAllocations(benchmark::State& state) : state_(state), before_(allocations) {}

CountAllocations::~CountAllocations() {
  const auto count = static_cast<double>(allocations - before_);
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace tovalin
