#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/motion/Ease.h"

namespace tovalin {

template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;  // Of the way from the key before to this one.
};

// In the order of their times; at least one.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

// Before the first key and after the last the value stands still.
template <class T>
T Sample(const Keyframes<T>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe<T>& from = keys[i - 1];
    const Keyframe<T>& to = keys[i];
    if (time < to.time) {
      return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
  }
  return keys.back().value;
}

}  // namespace tovalin
