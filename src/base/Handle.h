#pragma once

#include <memory>

namespace tovalin {

// Base of whatever a `Handle` can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() {
    if (alive_) *alive_ = false;
  }

 private:
  template <class T>
  friend class Handle;

  const std::shared_ptr<bool>& Alive() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
  }

  mutable std::shared_ptr<bool> alive_;
};

// A pointer that turns null when its target is destroyed. It owns nothing.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? target->Alive() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Whether it was given a target, living or not.
  bool WasSet() const { return target_ != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace tovalin
