#pragma once

#include <functional>

namespace tovalin {

class Disk;

// Runs `write` once for each call to the system that it makes, with that call failing: first alone,
// and then with all that follow it, as on a full disk. Before each run `prepare` has a sound disk;
// after it `check` is told whether `write` reported its value stored. Each failure must be logged.
void FailEachCall(Disk& disk, const std::function<void()>& prepare,
                  const std::function<bool()>& write, const std::function<void(bool)>& check);

}  // namespace tovalin
