#pragma once

#include "engine/ui/Box.h"

namespace tovalin {

// Shows a long box through a short one. It scrolls by drag, gliding on a little, and by wheel.
class ScrollList : public Clipper {
 public:
  // `view` is the box of this object and `content` that of a child; both are set up here.
  ScrollList(Box& view, Box& content, Axis axis = Axis::Y);

  Box& view() const { return view_; }
  Box& content() const { return content_; }

  // Pixels from the start.
  float scrolled() const { return scrolled_; }
  void Wheel(float steps);
  // Scrolls no further than it must for `part`, a box inside the content, to be wholly in sight
  // (or its start, when it is longer than the view). Done at the next layout, as the content may
  // not have been measured yet.
  void Reveal(const Box& part);

  Rect ClipArea() const override { return view_.Area(); }

  // A pinned box that tells how much there is and where the view stands in it. Optional.
  Box* thumb = nullptr;

 private:
  void OnPress(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnRelease(const Pointer&) override { held_ = false; }
  void OnDisable() override;
  void OnFrame() override;
  void OnPose() override;

  float Reach() const;
  void MoveTo(float pixels);

  Box& view_;
  Box& content_;
  Axis axis_;
  const Box* revealing_ = nullptr;
  float scrolled_ = 0;
  float dragged_ = 0;  // In this frame.
  float speed_ = 0;
  bool held_ = false;
};

}  // namespace tovalin
