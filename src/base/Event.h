#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tovalin {

enum class ListenerId { None = 0 };

// Listeners run in the order they were added and may change while the event is being raised: one
// removed then does not run, one added waits for the next time.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // An empty listener is ignored.
  ListenerId Add(Listener listener) {
    if (!listener) return ListenerId::None;
    const ListenerId id{++lastId_};
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
    return id;
  }

  void Remove(ListenerId id) {
    for (const auto& entry : entries_) {
      if (entry->id == id) entry->id = ListenerId::None;
    }
    Sweep();
  }

  void Clear() {
    for (const auto& entry : entries_) entry->id = ListenerId::None;
    Sweep();
  }

  int Count() const {
    return static_cast<int>(entries_.size() - std::ranges::count_if(entries_, IsRemoved));
  }

  void Raise(Args... args) {
    ++raising_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (!IsRemoved(entries_[i])) entries_[i]->listener(args...);
    }
    --raising_;
    Sweep();
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };

  static bool IsRemoved(const std::unique_ptr<Entry>& entry) {
    return entry->id == ListenerId::None;
  }

  void Sweep() {
    if (raising_ == 0) std::erase_if(entries_, IsRemoved);
  }

  std::vector<std::unique_ptr<Entry>> entries_;  // Boxed: a running listener must not move.
  int lastId_ = 0;
  int raising_ = 0;
};

}  // namespace tovalin
