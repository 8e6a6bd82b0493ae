/*
 * Turns queued events into what one frame sees. BeginFrame clears what belonged to the last frame
 * and applies events in order up to the first that must wait; that one and those behind it stay
 * queued. Mouse and fingers share one primary pointer, while fingers are listed as touches as
 * well.
 */
#include "engine/Input.h"

#include <algorithm>
#include <utility>

namespace tovalin {

using Kind = InputEvent::Kind;

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) touch.delta = {};
  lastPointer_ = pointer_;
  pressed_ = released_ = false;
  wheel_ = 0;
  keys_ = 0;
  typed_.clear();

  auto next = queue_.begin();
  // A press and a release queued together take two frames: the press sets `pressed_`, which holds
  // back the release and whatever follows it until the next call.
  for (; next != queue_.end() && !MustWait(*next); ++next) Apply(*next);
  queue_.erase(queue_.begin(), next);
}

// The release of a press that the window lost may never come. This one is far from any control.
void Input::LetGo() {
  constexpr Vec2 kNowhere{-1e5, -1e5};
  queue_.clear();
  for (const Touch& touch : touches_) Push({Kind::Release, kNowhere, touch.finger});
  // The mouse is not among the touches, so its press is let go here.
  if (held_ && primary_ == InputEvent::kMouse) Push({Kind::Release, kNowhere});
}

// Each press, release and stroke of a key is seen in a frame of its own, and at its own place.
bool Input::MustWait(const InputEvent& event) const {
  switch (event.kind) {
    case Kind::Press:
      return released_;
    case Kind::Move:
    case Kind::Release:
      return (pressed_ || released_) && event.finger == primary_;
    case Kind::KeyDown:
      return KeyDown(event.key) || !typed_.empty();
    case Kind::Text:
      return keys_ != 0;
    default:
      return false;
  }
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::Wheel:
      wheel_ += event.wheel;
      if (!held_) pointer_ = event.position;
      break;
    case Kind::KeyDown:
      keys_ |= 1u << static_cast<int>(event.key);
      break;
    case Kind::Text:
      typed_ += event.text;
      break;
    default:
      // Comes before the touch is listed: the pointer takes a press while there are no touches, so
      // the other order would shut out every finger.
      ApplyToPointer(event);
      if (event.finger != InputEvent::kMouse) ApplyToTouch(event);
  }
}

void Input::ApplyToPointer(const InputEvent& event) {
  const bool idle = !held_ && touches_.empty();
  if (idle && event.kind == Kind::Press) {
    primary_ = event.finger;
    pressed_ = held_ = true;
    // Both are set, so that the jump to the new place does not count as movement.
    lastPointer_ = pointer_ = event.position;
  } else if (held_ && event.finger == primary_) {
    pointer_ = event.position;
    released_ = event.kind == Kind::Release;
    held_ = !released_;
  } else if (idle && event.finger == InputEvent::kMouse) {
    pointer_ = event.position;
  }
}

void Input::ApplyToTouch(const InputEvent& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (event.kind == Kind::Press) touches_.push_back({event.finger, event.position});
    return;
  }
  // Adds up over the frame: from 10 by way of 14 to 20 makes 10.
  touch->delta += event.position - std::exchange(touch->position, event.position);
  touch->ended = event.kind == Kind::Release;
}

}  // namespace tovalin
