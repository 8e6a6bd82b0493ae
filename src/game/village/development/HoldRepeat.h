#pragma once

#include <functional>
#include <span>

#include "engine/Routine.h"

namespace tovalin {

class Component;
class SoundClick;

// Repeats an action while a button is held, ever faster and with an ever quieter click.
class HoldRepeat {
 public:
  // From the repeat `first` on, counted from 0, each waits `interval` seconds of real time and
  // clicks at this share of the usual volume.
  struct Pace {
    int first;
    double interval;
    float volume;
  };

  // The paces are in rising order, begin at repeat 0 and outlive this.
  explicit HoldRepeat(std::span<const Pace> paces) : paces_(paces) {}

  // The action may stop the hold.
  void Start(Component& owner, SoundClick& sound, std::function<void()> action);
  // Gives the click its volume back. Harmless when nothing is held.
  void Stop();
  bool IsHeld() const { return sound_ != nullptr; }

 private:
  Routine Repeat(std::function<void()> action);
  void Muffle(const Pace& pace);

  std::span<const Pace> paces_;
  SoundClick* sound_ = nullptr;
  RoutineHandle routine_;
};

}  // namespace tovalin
