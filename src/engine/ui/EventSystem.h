#pragma once

namespace tovalin {

// TODO: the interface's pointer dispatch and layout.
class EventSystem {
 public:
  // Once a frame, after the input has been read.
  void Dispatch() {}
  // Before drawing, after the poses.
  void LayOut() {}
};

}  // namespace tovalin
