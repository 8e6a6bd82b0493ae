#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace tovalin {

// The memory that the server may hold for its clients, all of them together: what connections
// read and write, their TLS streams, and the requests waiting for a worker. Whatever would go over
// it is charged first and refused when it cannot be, so that an allocation is never left to fail.
// It is shared by every thread.
class MemoryBudget {
 public:
  // What a charge is for. A large one, such as a body or the room for an answer, may not take the
  // last eighth of the budget: that is kept for what every request needs, its connection, its
  // head and a short answer, so that a probe gets through whatever bodies and answers hold.
  enum class Size { Small, Large };

  // Bytes held against the budget by one holder, such as a connection, and given back when it
  // goes. It moves but is never copied. One thread at a time may use it.
  class Share {
   public:
    explicit Share(MemoryBudget& budget) : budget_(&budget) {}
    Share(Share&& other) noexcept
        : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
    Share& operator=(Share&&) = delete;
    ~Share() { Release(); }

    // Holds `bytes` from now on: false, changing nothing, when the budget cannot give the
    // difference. Holding less always succeeds.
    [[nodiscard]] bool Resize(std::size_t bytes, Size size = Size::Small);
    // Holds `bytes` more, or fewer, as Resize does.
    [[nodiscard]] bool Grow(std::size_t bytes, Size size = Size::Small) {
      return Resize(bytes_ + bytes, size);
    }
    void Shrink(std::size_t bytes) { (void)Resize(bytes_ > bytes ? bytes_ - bytes : 0); }
    void Release() { Shrink(bytes_); }

    std::size_t bytes() const { return bytes_; }
    MemoryBudget& budget() const { return *budget_; }

   private:
    MemoryBudget* budget_;
    std::size_t bytes_ = 0;
  };

  explicit MemoryBudget(std::size_t limit) : limit_(limit), largeLimit_(limit - limit / 8) {}
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;

  std::size_t used() const { return used_.load(std::memory_order_relaxed); }

 private:
  bool Charge(std::size_t bytes, Size size);
  void Credit(std::size_t bytes) { used_.fetch_sub(bytes, std::memory_order_relaxed); }

  const std::size_t limit_;
  const std::size_t largeLimit_;  // Of what large charges may take.
  std::atomic<std::size_t> used_ = 0;
};

}  // namespace tovalin
