#include "desktop/standins/Replies.h"

#include <algorithm>

#include "platform/SystemClock.h"

namespace tovalin {

void Replies::After(double seconds, std::function<void()> reply) {
  pending_.push_back({clock_.RealSeconds() + seconds, std::move(reply)});
}

void Replies::Deliver() {
  const double now = clock_.RealSeconds();
  const auto due =
      std::stable_partition(pending_.begin(), pending_.end(),
                            [now](const Pending& pending) { return pending.due > now; });
  // A reply may promise another, so the list is settled before any of them runs.
  const std::vector<Pending> batch(due, pending_.end());
  pending_.erase(due, pending_.end());
  for (const Pending& pending : batch) pending.reply();
}

}  // namespace tovalin
