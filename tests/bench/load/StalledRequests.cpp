#include "bench/load/StalledRequests.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>

namespace tovalin {
namespace {

constexpr std::size_t kConnectingAtOnce = 512;  // So that the server's backlog never overflows.
// Each connection's buffers, kept small so that what the server does not take or this side does not
// read is held by the server, and not by this machine's kernel for it.
constexpr int kSendBuffer = 64 << 10;
constexpr int kUnreadBuffer = 4 << 10;
constexpr auto kPollStep = std::chrono::milliseconds(20);
constexpr auto kTrickleStep = std::chrono::milliseconds(250);  // Between two sends of a trickle.
constexpr std::size_t kEventsAtOnce = 1024;
constexpr std::size_t kReadBytes = 16 << 10;
constexpr std::size_t kFillerBytes = 64 << 10;
constexpr std::string_view kStatusStart = "HTTP/1.";
constexpr std::size_t kStatusEnd = 12;  // "HTTP/1.1 200"

// "answered 503" for the first bytes of an answer; "" until there are enough of them.
std::string Answered(std::string_view bytes) {
  if (bytes.size() < kStatusEnd) return "";
  int status = 0;
  if (!bytes.starts_with(kStatusStart) ||
      std::from_chars(bytes.data() + kStatusEnd - 3, bytes.data() + kStatusEnd, status).ec !=
          std::errc()) {
    return "answered no HTTP";
  }
  return "answered " + std::to_string(status);
}

}  // namespace

struct StalledRequests::Slot {
  enum class State { Closed, Connecting, Starting, Stalled };

  State state = State::Closed;
  int socket = -1;
  std::size_t sent = 0;  // Of the start, then of the trickle after it.
  Clock::time_point connectedAt;
  Clock::time_point startedAt;  // Once the start was sent.
  std::string answer;           // Its first bytes, up to the status.
  std::string outcome;          // Once it has ended.
};

StalledRequests::StalledRequests(Plan plan) : plan_(std::move(plan)), thread_([this] { Run(); }) {}

StalledRequests::~StalledRequests() { Stop(); }

StalledRequests::Outcome StalledRequests::Stop() {
  ending_ = true;
  if (thread_.joinable()) thread_.join();
  return outcome_;
}

void StalledRequests::Run() {
  std::vector<Slot> slots(plan_.count);
  const int poller = epoll_create1(EPOLL_CLOEXEC);
  const std::string filler(kFillerBytes, '0');
  std::size_t opened = 0;
  std::size_t connecting = 0;

  const auto watch = [&](std::size_t index, std::uint32_t events) {
    epoll_event event{.events = events, .data = {.u64 = index}};
    epoll_ctl(poller, EPOLL_CTL_MOD, slots[index].socket, &event);
  };
  const auto end = [&](std::size_t index, const std::string& outcome, bool byServer) {
    Slot& slot = slots[index];
    if (slot.state == Slot::State::Connecting) {
      --connecting;
      ++connected_;
    } else if (byServer) {
      outcome_.closedAfter.push_back(Since(slot.connectedAt));
    }
    const std::string answered = Answered(slot.answer);
    ++outcome_.tally[answered.empty() ? outcome : answered];
    close(slot.socket);
    slot.socket = -1;
    slot.state = Slot::State::Closed;
    ++ended_;
  };
  const auto sendSome = [&](Slot& slot, std::string_view bytes) {
    const ssize_t sent = send(slot.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      slot.sent += static_cast<std::size_t>(sent);
      bytesSent_ += static_cast<std::size_t>(sent);
    }
    return sent >= 0 || errno == EAGAIN || errno == EINTR;
  };
  const auto pushStart = [&](std::size_t index) {
    Slot& slot = slots[index];
    while (slot.sent < plan_.start.size()) {
      const std::size_t before = slot.sent;
      if (!sendSome(slot, std::string_view(plan_.start).substr(slot.sent))) {
        return end(index, "cut off before its start was sent", true);
      }
      if (slot.sent == before) return watch(index, EPOLLOUT | EPOLLRDHUP);
    }
    slot.state = Slot::State::Stalled;
    slot.startedAt = Clock::now();
    slot.sent = 0;
    watch(index, EPOLLIN | EPOLLRDHUP);
  };
  const auto trickle = [&](std::size_t index) {
    Slot& slot = slots[index];
    const double due = plan_.trickleRate * Since(slot.startedAt);
    const std::size_t until = std::min(plan_.trickleLimit, static_cast<std::size_t>(due));
    while (slot.sent < until) {
      const std::size_t before = slot.sent;
      if (!sendSome(slot, std::string_view(filler).substr(
                              0, std::min(filler.size(), until - slot.sent)))) {
        return end(index, "cut off unanswered", true);
      }
      if (slot.sent == before) return;  // The server reads no more for now.
    }
  };
  const auto openMore = [&] {
    for (; opened < plan_.count && connecting < kConnectingAtOnce; ++opened) {
      Slot& slot = slots[opened];
      slot.socket = BeginConnection(
          plan_.route, {.receive = plan_.read ? 0 : kUnreadBuffer, .send = kSendBuffer});
      if (slot.socket < 0) {
        ++outcome_.tally[errno == EADDRNOTAVAIL ? "found no local port free" : "could not connect"];
        ++connected_;
        ++ended_;
        continue;
      }
      slot.state = Slot::State::Connecting;
      ++connecting;
      epoll_event event{.events = EPOLLOUT, .data = {.u64 = opened}};
      epoll_ctl(poller, EPOLL_CTL_ADD, slot.socket, &event);
    }
  };
  const auto readable = [&](std::size_t index) {
    Slot& slot = slots[index];
    char bytes[kReadBytes];
    if (!plan_.read) {
      // Only looked at: what the server sent stays in the buffer, and the window stays shut.
      const ssize_t got = recv(slot.socket, bytes, kStatusEnd, MSG_PEEK);
      if (got > 0) slot.answer.assign(bytes, static_cast<std::size_t>(got));
      if (got == 0) return end(index, "cut off unanswered", true);
      if (!Answered(slot.answer).empty()) watch(index, EPOLLRDHUP);
      return;
    }
    for (;;) {
      const ssize_t got = recv(slot.socket, bytes, sizeof bytes, 0);
      if (got > 0) {
        if (slot.answer.size() < kStatusEnd) {
          slot.answer.append(
              bytes, std::min(kStatusEnd - slot.answer.size(), static_cast<std::size_t>(got)));
        }
        continue;
      }
      if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
        return end(index, "cut off unanswered", true);
      }
      return;
    }
  };

  std::vector<epoll_event> events(kEventsAtOnce);
  Clock::time_point nextTrickle = Clock::now();
  while (!ending_) {
    openMore();
    const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kPollStep.count()));
    for (int i = 0; i < ready; ++i) {
      const std::size_t index = events[i].data.u64;
      const std::uint32_t happened = events[i].events;
      Slot& slot = slots[index];
      switch (slot.state) {
        case Slot::State::Closed:
          break;
        case Slot::State::Connecting: {
          int error = 0;
          socklen_t size = sizeof error;
          getsockopt(slot.socket, SOL_SOCKET, SO_ERROR, &error, &size);
          if (error != 0 || (happened & (EPOLLERR | EPOLLHUP)) != 0) {
            end(index, "could not connect", false);
            break;
          }
          --connecting;
          ++connected_;
          slot.connectedAt = Clock::now();
          slot.state = Slot::State::Starting;
          pushStart(index);
          break;
        }
        case Slot::State::Starting:
          if ((happened & (EPOLLERR | EPOLLHUP)) != 0) {
            end(index, "cut off before its start was sent", true);
          } else {
            pushStart(index);
          }
          break;
        case Slot::State::Stalled:
          if ((happened & EPOLLIN) != 0) readable(index);
          if (slot.state == Slot::State::Stalled &&
              (happened & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0) {
            end(index, "cut off unanswered", true);
          }
          break;
      }
    }
    if (plan_.trickleRate > 0 && Clock::now() >= nextTrickle) {
      nextTrickle += kTrickleStep;
      for (std::size_t index = 0; index < opened; ++index) {
        if (slots[index].state == Slot::State::Stalled) trickle(index);
      }
    }
  }
  for (Slot& slot : slots) {
    if (slot.state == Slot::State::Closed) continue;
    const std::string answered = Answered(slot.answer);
    ++outcome_.tally[!answered.empty()                    ? answered
                     : slot.state == Slot::State::Stalled ? "held open unanswered"
                                                          : "held open before its start was sent"];
    close(slot.socket);
  }
  close(poller);
}

}  // namespace tovalin
