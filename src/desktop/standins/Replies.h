#pragma once

#include <functional>
#include <vector>

namespace tovalin {

class SystemClock;

// The answers that stand-in services owe the game. Each is given between two frames, once its delay
// of real time is over, as a phone's services would give it.
class Replies {
 public:
  explicit Replies(const SystemClock& clock) : clock_(clock) {}

  void After(double seconds, std::function<void()> reply);

  // Gives those that are due, in the order they were promised.
  void Deliver();

 private:
  struct Pending {
    double due;
    std::function<void()> reply;
  };

  const SystemClock& clock_;
  std::vector<Pending> pending_;
};

}  // namespace tovalin
