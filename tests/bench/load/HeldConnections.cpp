#include "bench/load/HeldConnections.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <queue>
#include <utility>
#include <vector>

namespace tovalin {
namespace {

constexpr auto kLeastLife = std::chrono::seconds(1);  // Between two openings of one connection.
constexpr auto kPollStep = std::chrono::milliseconds(10);  // How late a reopening or the end is.
constexpr std::size_t kEventsAtOnce = 1024;
constexpr std::size_t kDiscardBytes = 4096;

}  // namespace

HeldConnections::HeldConnections(Route route, std::size_t count)
    : route_(std::move(route)), count_(count), thread_([this] { Hold(); }) {}

HeldConnections::~HeldConnections() {
  ending_ = true;
  thread_.join();
}

bool HeldConnections::AwaitAllOpen(Clock::time_point deadline) const {
  while (open_ < count_ && Clock::now() < deadline) std::this_thread::sleep_for(kPollStep);
  return open_ == count_;
}

void HeldConnections::Hold() {
  struct Slot {
    int socket = -1;
    bool connected = false;
    Clock::time_point opened;
  };
  using Due = std::pair<Clock::time_point, std::size_t>;  // When a slot is opened again.
  std::vector<Slot> slots(count_);
  std::priority_queue<Due, std::vector<Due>, std::greater<>> later;
  const int poller = epoll_create1(EPOLL_CLOEXEC);

  const auto open = [&](std::size_t index) {
    Slot& slot = slots[index];
    slot.opened = Clock::now();
    slot.connected = false;
    slot.socket = BeginConnection(route_);
    if (slot.socket < 0) {
      ++refused_;
      later.emplace(slot.opened + kLeastLife, index);
      return;
    }
    epoll_event event{.events = EPOLLOUT | EPOLLRDHUP, .data = {.u64 = index}};
    epoll_ctl(poller, EPOLL_CTL_ADD, slot.socket, &event);
  };
  const auto drop = [&](std::size_t index) {
    Slot& slot = slots[index];
    close(slot.socket);
    slot.socket = -1;
    if (slot.connected) {
      --open_;
      ++closed_;
    } else {
      ++refused_;
    }
    slot.connected = false;
    later.emplace(std::max(Clock::now(), slot.opened + kLeastLife), index);
  };

  for (std::size_t index = 0; index < count_; ++index) open(index);
  std::vector<epoll_event> events(kEventsAtOnce);
  while (!ending_) {
    while (!later.empty() && later.top().first <= Clock::now()) {
      const std::size_t index = later.top().second;
      later.pop();
      open(index);
    }
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kPollStep.count()));
    for (int i = 0; i < ready; ++i) {
      const std::size_t index = events[i].data.u64;
      Slot& slot = slots[index];
      if (!slot.connected) {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(slot.socket, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0 || (events[i].events & (EPOLLERR | EPOLLHUP)) != 0) {
          drop(index);
          continue;
        }
        slot.connected = true;
        ++open_;
        epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = index}};
        epoll_ctl(poller, EPOLL_CTL_MOD, slot.socket, &event);
        continue;
      }
      // The server said something, which is read and let be, or closed the connection.
      char bytes[kDiscardBytes];
      ssize_t got = 0;
      while ((got = recv(slot.socket, bytes, sizeof bytes, 0)) > 0) {
      }
      if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) drop(index);
    }
  }
  for (Slot& slot : slots) {
    if (slot.socket >= 0) close(slot.socket);
  }
  open_ = 0;
  close(poller);
}

}  // namespace tovalin
