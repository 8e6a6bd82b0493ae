#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Vec2.h"

namespace tovalin {

// The circumstances of a headless run. With the same ones, the same commands give the same run.
struct Simulation {
  std::uint64_t seed = 1;
  DateTime clock = *DateTime::From({.year = 2030});
  Size size{540, 960};
};

}  // namespace tovalin
