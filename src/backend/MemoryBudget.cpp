/*
 * Resizes a share by charging or crediting only the difference to one atomic total.
 */
#include "backend/MemoryBudget.h"

namespace tovalin {

bool MemoryBudget::Share::Resize(std::size_t bytes, Size size) {
  // A moved-from share lands here, so its destructor's release does nothing.
  if (budget_ == nullptr) return bytes == 0;
  if (bytes > bytes_ && !budget_->Charge(bytes - bytes_, size)) return false;
  if (bytes < bytes_) budget_->Credit(bytes_ - bytes);
  bytes_ = bytes;
  return true;
}

bool MemoryBudget::Charge(std::size_t bytes, Size size) {
  const std::size_t limit = size == Size::Large ? largeLimit_ : limit_;
  std::size_t used = used_.load(std::memory_order_relaxed);
  do {
    // Small charges may already have passed the large limit, where `limit - used` would wrap.
    if (used > limit || bytes > limit - used) return false;
  } while (!used_.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
  return true;
}

}  // namespace tovalin
