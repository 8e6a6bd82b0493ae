/*
 * Collects the pieces of a motion and lays them over a pose for a given time. Apply changes the
 * bones it is handed instead of setting them, so the caller fills in the rest pose first, and
 * several motions can be applied in turn. Looks are overwritten, not mixed.
 */
#include "engine/skeleton/Motion.h"

#include <algorithm>

namespace tovalin {
namespace {

void Change(BonePose& pose, Channel channel, float amount) {
  switch (channel) {
    case Channel::X:
      pose.position.x += amount;
      break;
    case Channel::Y:
      pose.position.y += amount;
      break;
    case Channel::Turn:
      pose.degrees += amount;
      break;
    case Channel::Width:
      // Shares multiply: 0.1 and then -0.2 give 1.1 * 0.8 = 0.88 of the width.
      pose.scale.x *= 1 + amount;
      break;
    case Channel::Height:
      pose.scale.y *= 1 + amount;
      break;
    case Channel::Size:
      pose.scale *= 1 + amount;
      break;
  }
}

// Needs at least one key, in the order of their times.
float ValueAt(std::span<const Motion::Key> keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Motion::Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Motion::Key& last = *std::prev(next);
  // The search guarantees last.time <= time < next->time, so the divisor is above zero even where
  // keys share a time.
  const float t = (time - last.time) / (next->time - last.time);
  // Slow at both ends: a quarter of the time covers 0.15625 of the way.
  return Lerp(last.value, next->value, t * t * (3 - 2 * t));
}

}  // namespace

Motion& Motion::Hold(int bone, BonePose change) {
  held_.push_back({bone, change});
  return *this;
}

Motion& Motion::Swing(int bone, Channel channel, float reach, float times, float lead) {
  waves_.push_back({bone, channel, reach, times, lead});
  return *this;
}

Motion& Motion::Move(int bone, Channel channel, std::vector<Key> keys) {
  curves_.push_back({bone, channel, std::move(keys)});
  return *this;
}

Motion& Motion::Leap(int bone, float height, float from, float until) {
  arcs_.push_back({bone, height, from, until});
  return *this;
}

Motion& Motion::Show(int slot, int look, float from, float until) {
  shown_.push_back({slot, look, from, until});
  return *this;
}

Motion& Motion::Idling() {
  idling_ = true;
  return *this;
}

void Motion::Apply(float time, std::span<BonePose> bones, std::span<int> looks) const {
  for (const auto& [bone, change] : held_) {
    BonePose& pose = bones[bone];
    pose = {pose.position + change.position, pose.degrees + change.degrees,
            pose.scale * change.scale};
  }
  // With 2 seconds, one swing and no lead, time 0.5 is a quarter swing and gives the full reach. A
  // whole number of swings makes a loop close without a jump.
  for (const auto& [bone, channel, reach, times, lead] : waves_)
    Change(bones[bone], channel, reach * std::sin(kTau * (times * time / seconds_ + lead)));
  for (const auto& [bone, channel, keys] : curves_)
    Change(bones[bone], channel, ValueAt(keys, time));
  for (const auto& [bone, height, from, until] : arcs_) {
    // Clamping keeps the lift at 0 before and after the leap; halfway it is height * 4 * 0.25, the
    // full height.
    const float t = Clamp01((time - from) / (until - from));
    bones[bone].position.y += height * 4 * t * (1 - t);
  }
  for (const auto& [slot, look, from, until] : shown_) {
    // The end is exclusive, so looks that follow one another do not overlap.
    if (time >= from && time < until) looks[slot] = look;
  }
}

}  // namespace tovalin
