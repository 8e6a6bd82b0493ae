#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

namespace tovalin {

// How many connections may be open at once, and how many of them may be in a TLS handshake. A
// connection's descriptor is its own, so it may be open only while the process may open one, less
// a few kept for the database and the rest; a handshake holds a TLS stream's buffers, so few are
// let under way at once. What is beyond either is closed as soon as it comes.
class Admission {
 public:
  // Holds one place while it lives. It moves, but is never copied, so that a place is given back
  // once.
  class Slot {
   public:
    explicit Slot(std::atomic<std::size_t>& taken) : taken_(&taken) {}
    Slot(Slot&& other) noexcept : taken_(std::exchange(other.taken_, nullptr)) {}
    Slot& operator=(Slot&&) = delete;
    ~Slot() {
      if (taken_) --*taken_;
    }

   private:
    std::atomic<std::size_t>* taken_;
  };

  // `handshakes` may be under way at once.
  explicit Admission(std::size_t handshakes);

  // A place for a connection, or none when all are taken.
  std::optional<Slot> Take() { return TakeOne(open_, mostOpen_); }
  // A place for a handshake, or none when all are taken.
  std::optional<Slot> TakeHandshake() { return TakeOne(handshaking_, mostHandshakes_); }

 private:
  static std::optional<Slot> TakeOne(std::atomic<std::size_t>& taken, std::size_t most);

  std::atomic<std::size_t> open_ = 0;
  std::atomic<std::size_t> handshaking_ = 0;
  std::size_t mostOpen_ = SIZE_MAX;
  const std::size_t mostHandshakes_;
};

}  // namespace tovalin
