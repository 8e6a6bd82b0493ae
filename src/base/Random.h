#pragma once

#include <cstdint>
#include <iterator>

#include "base/Rect.h"

namespace tovalin {

// Uniform random numbers (SplitMix64). The same seed gives the same run on every machine.
class Random {
 public:
  constexpr explicit Random(std::uint64_t seed) : state_(seed) {}

  constexpr std::uint64_t Bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // From `low` up to but not including `high`; `low` when there is no such number.
  constexpr int Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
  }

  // Both ends included.
  constexpr float Range(float low, float high) { return Lerp(low, high, Value()); }
  constexpr float Value() { return static_cast<float>(Bits() >> 40) / 0xffffff; }

  constexpr Vec2 PointIn(const Rect& area) { return area.At({Value(), Value()}); }

  // One element of a list that is not empty.
  template <class List>
  constexpr const auto& Pick(const List& list) {
    return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace tovalin
