/*
 * Builds a clip by chained calls. Those that animate a field end in Pose, which stores a pair of
 * functions: one sets the field for a given time, the other puts it back. Timed events go through
 * At into a sorted list of their own. Objects are held by reference, so they must outlive every
 * call of these functions.
 */
#include "engine/motion/Clip.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/draw/Drawable.h"

namespace tovalin {
namespace {

constexpr auto kReplace = [](auto /*atRest*/, auto key) { return key; };

}  // namespace

Clip& Clip::Loop() {
  loops_ = true;
  return *this;
}

Clip& Clip::Then(std::string nextState) {
  next_ = std::move(nextState);
  return *this;
}

// The value at rest is copied while the clip is built, and each pose starts from that copy, so
// repeated posing does not add up. Nor do two tracks on one field: of Scale and Stretch on one
// object, whichever runs last sets the scale.
template <class T, class Key, class Combine>
Clip& Clip::Animate(T& value, Keyframes<Key> keys, Combine combine) {
  return Pose([&value, atRest = value, keys = std::move(keys),
               combine](float seconds) { value = combine(atRest, Sample(keys, seconds)); },
              [&value, atRest = value] { value = atRest; });
}

Clip& Clip::Move(Object& object, Keyframes<Vec2> offsets) {
  return Animate(object.position, std::move(offsets), std::plus());
}

Clip& Clip::Scale(Object& object, Keyframes<float> factors) {
  return Animate(object.scale, std::move(factors), std::multiplies());
}

Clip& Clip::Stretch(Object& object, Keyframes<Vec2> factors) {
  return Animate(object.scale, std::move(factors), std::multiplies());
}

Clip& Clip::Rotate(Object& object, Keyframes<float> degrees) {
  return Animate(object.rotation, std::move(degrees), std::plus());
}

Clip& Clip::Fade(Object& object, Keyframes<float> opacities) {
  return Animate(object.opacity, std::move(opacities), kReplace);
}

Clip& Clip::Tint(Drawable& drawable, Keyframes<Color> colors) {
  return Animate(drawable.color, std::move(colors), kReplace);
}

Clip& Clip::Pose(std::function<void(float)> pose, std::function<void()> rest) {
  tracks_.push_back({std::move(pose), std::move(rest)});
  return *this;
}

Clip& Clip::At(float seconds, std::function<void()> event) {
  // The upper bound puts an event behind those of equal time, so they keep the order of the calls.
  cues_.insert(std::ranges::upper_bound(cues_, seconds, {}, &Cue::seconds),
               {seconds, std::move(event)});
  return *this;
}

Clip& Clip::Show(Object& object, float seconds) {
  return At(seconds, [&object] { object.SetActive(true); });
}

Clip& Clip::Hide(Object& object, float seconds) {
  return At(seconds, [&object] { object.SetActive(false); });
}

}  // namespace tovalin
