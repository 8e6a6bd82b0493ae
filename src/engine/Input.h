#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/InputEvent.h"

namespace tovalin {

struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 delta;          // Since the last frame.
  bool ended = false;  // A lifted finger is still listed in that frame.
};

// What the player is doing in this frame, in screen pixels from the bottom left.
class Input {
 public:
  // Queues an event for the next frame. A press and its release never fall into the same one.
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }

  // The primary pointer: the mouse with its main button, or the first finger down.
  Vec2 pointer() const { return pointer_; }
  Vec2 pointerDelta() const { return pointer_ - lastPointer_; }
  bool pressed() const { return pressed_; }
  bool held() const { return held_; }
  bool released() const { return released_; }

  std::span<const Touch> touches() const { return touches_; }

  // Positive zooms out and scrolls a list towards its end.
  float wheel() const { return wheel_; }

  bool KeyDown(Key key) const { return keys_ >> static_cast<int>(key) & 1; }
  const std::string& typed() const { return typed_; }

 private:
  friend class Runtime;

  void BeginFrame();
  void LetGo();
  bool MustWait(const InputEvent& event) const;
  void Apply(const InputEvent& event);
  void ApplyToPointer(const InputEvent& event);
  void ApplyToTouch(const InputEvent& event);

  std::vector<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::string typed_;
  Vec2 pointer_;
  Vec2 lastPointer_;
  float wheel_ = 0;
  unsigned keys_ = 0;
  int primary_ = InputEvent::kMouse;
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
};

}  // namespace tovalin
