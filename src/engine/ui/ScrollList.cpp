/*
 * Scrolls a content box within a view box along one axis. Dragging, the wheel, gliding and
 * revealing all change one distance, counted from the start of the content, and MoveTo keeps it in
 * range and shifts the content. OnFrame turns drags into a speed and lets the list glide on;
 * OnPose does what needs finished sizes, such as revealing a part and setting the thumb.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Clock.h"

namespace tovalin {
namespace {

constexpr float kWheelStep = 160;
constexpr float kFriction = 4;        // Per second.
constexpr float kSlowestGlide = 20;   // Pixels a second.
constexpr float kSpeedUptake = 0.5f;  // Of each frame's drag, which evens out a jittery finger.
constexpr float kShortestThumb = 80;

}  // namespace

ScrollList::ScrollList(Box& view, Box& content, Axis axis)
    : view_(view), content_(content), axis_(axis) {
  view.blocksPointer = true;
  // Otherwise the content would be squeezed into the view, with nothing left to scroll.
  content.overhangs = true;
  content.anchor = kTopLeft;
  content.width = axis == Axis::X ? kFit : kFill;
  content.height = axis == Axis::X ? kFill : kFit;
}

void ScrollList::Reveal(const Box& part) {
  speed_ = 0;
  // The part is looked up at the next pose, so it must live until then.
  revealing_ = &part;
}

void ScrollList::Wheel(float steps) {
  speed_ = 0;
  MoveTo(scrolled_ + steps * kWheelStep);
}

float ScrollList::Reach() const {
  // A content of 1000 in a view of 300 reaches 700; a shorter one reaches 0.
  return std::max(Along(axis_, content_.size() - view_.size()), 0.0f);
}

void ScrollList::MoveTo(float pixels) {
  scrolled_ = std::clamp(pixels, 0.0f, Reach());
  // Scrolling on moves the content left, or up as Y grows upwards.
  content_.object().position = axis_ == Axis::X ? Vec2{-scrolled_, 0} : Vec2{0, scrolled_};
}

void ScrollList::OnPress(const Pointer&) {
  held_ = true;
  speed_ = 0;
}

void ScrollList::OnDrag(const Pointer& pointer) {
  // The pointer moves in screen pixels, the list in its own, perhaps scaled, units.
  const Vec2 moved = object().ScreenTransform().Inverse().Direction(pointer.delta);
  dragged_ = axis_ == Axis::X ? -moved.x : moved.y;
  MoveTo(scrolled_ + dragged_);
}

void ScrollList::OnDisable() {
  held_ = false;
  speed_ = 0;
}

void ScrollList::OnFrame() {
  const float seconds = clock().realDelta();
  // Taking the drag leaves 0 for a frame without one, so a finger that rests before letting go
  // slows the list.
  const float dragged = std::exchange(dragged_, 0);
  if (held_ && seconds > 0) {
    // Drags of 10 pixels in 0.02 seconds mean 500 a second; from rest the speed becomes 250, then
    // 375.
    speed_ = Lerp(speed_, dragged / seconds, kSpeedUptake);
  } else if (std::abs(speed_) > kSlowestGlide) {
    MoveTo(scrolled_ + speed_ * seconds);
    // An exponential slows the glide equally at any frame rate.
    speed_ *= std::exp(-kFriction * seconds);
  }
}

// The root box is older, so it has been laid out by now.
void ScrollList::OnPose() {
  if (revealing_) {
    // Where the part lies, measured from the start of the content, which scrolling does not move.
    const Vec2 at = content_.object().ScreenTransform().Inverse() *
                    revealing_->object().ScreenTransform().origin;
    const float half = Along(axis_, content_.size()) / 2;
    const float length = Along(axis_, revealing_->size());
    // Content coordinates start at its centre: in 1000 pixels, a part 100 long at Y 350 starts at
    // 500 - 350 - 50 = 100.
    const float start = axis_ == Axis::X ? half + at.x - length / 2 : half - at.y - length / 2;
    const float seen = Along(axis_, view_.size());
    // The end is brought in first and the start last, so a part longer than the view shows its
    // start.
    if (start + length > scrolled_ + seen) scrolled_ = start + length - seen;
    if (start < scrolled_) scrolled_ = start;
    revealing_ = nullptr;
  }
  // Sizes may have changed since the last move, so the distance is clamped again.
  MoveTo(scrolled_);
  if (!thumb) return;
  thumb->object().opacity = Reach() > 1 ? 1 : 0;
  // Leaving here also keeps the division below from a reach of 0.
  if (Reach() <= 1) return;

  const float seen = Along(axis_, view_.size());
  // The thumb is to its track as the view to the content: 300 seen and 700 to go give 90 pixels.
  const float share = scrolled_ / Reach();
  (axis_ == Axis::X ? thumb->width : thumb->height) =
      std::max(seen * seen / (seen + Reach()), kShortestThumb);
  // The vertical anchor counts from the bottom, so the start of the list is at 1.
  Along(axis_, thumb->anchor) = axis_ == Axis::X ? share : 1 - share;
  // The layout has already run in this pose, so the thumb's new size and place need another.
  thumb->LayOut();
}

}  // namespace tovalin
