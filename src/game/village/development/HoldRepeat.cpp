#include "game/village/development/HoldRepeat.h"

#include "engine/Component.h"
#include "game/foundation/sound/SoundClick.h"

namespace tovalin {
namespace {

// A press that is shorter than this and the first interval together is only a tap.
constexpr double kStartDelay = 0.5;

}  // namespace

void HoldRepeat::Start(Component& owner, SoundClick& sound, std::function<void()> action) {
  Stop();
  sound_ = &sound;
  Muffle(paces_.front());
  routine_ = owner.StartRoutine(Repeat(std::move(action)));
}

void HoldRepeat::Stop() {
  if (!IsHeld()) return;
  routine_.Stop();
  sound_->SetVolumeX(/*basic=*/true, 1, AudioSourceType::SFX_Click);
  sound_ = nullptr;
}

Routine HoldRepeat::Repeat(std::function<void()> action) {
  co_await RealTime(kStartDelay);
  auto pace = paces_.begin();
  for (int repeat = 0;; ++repeat) {
    if (pace + 1 != paces_.end() && repeat == pace[1].first) ++pace;
    co_await RealTime(pace->interval);
    Muffle(*pace);
    action();
  }
}

void HoldRepeat::Muffle(const Pace& pace) {
  sound_->SetVolumeX(/*basic=*/false, pace.volume, AudioSourceType::SFX_Click);
}

}  // namespace tovalin
