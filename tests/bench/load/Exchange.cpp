#include "bench/load/Exchange.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>

namespace tovalin {
namespace {

constexpr std::size_t kReadBytes = 16 << 10;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kStatusStart = "HTTP/1.";
constexpr std::size_t kStatusDigits = 3;
constexpr auto kCancelSlice = std::chrono::milliseconds(50);  // How late a cancel is seen.

std::atomic<bool> cancelled = false;

// Closes the socket when it goes.
class Socket {
 public:
  explicit Socket(int socket) : socket_(socket) {}
  ~Socket() {
    if (socket_ >= 0) close(socket_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  int get() const { return socket_; }

 private:
  int socket_;
};

// Whether the socket is ready for `events` (or has failed, which the next call tells) by
// `deadline`, and before a cancel.
bool Await(int socket, short events, Clock::time_point deadline) {
  for (;;) {
    if (cancelled) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{socket, events, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kCancelSlice).count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // The call on the socket tells what failed.
  }
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// The body length that a head announces, if it does.
std::optional<std::size_t> ContentLength(std::string_view head) {
  constexpr std::string_view kName = "content-length:";
  for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
    start += 2;
    const std::size_t end = head.find("\r\n", start);
    const std::string_view line = head.substr(start, end - start);
    if (line.size() > kName.size() && SameLetters(line.substr(0, kName.size()), kName)) {
      std::string_view value = line.substr(kName.size());
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      std::size_t length = 0;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      if (error == std::errc()) return length;
    }
    start = end;
  }
  return std::nullopt;
}

// Fills in the status and body of a whole answer in `bytes`, or says what is wrong with it.
Reply Parse(const std::string& bytes, std::size_t headEnd) {
  Reply reply;
  const std::string_view head(bytes.data(), headEnd);
  const std::size_t digits = head.find(' ');
  if (!head.starts_with(kStatusStart) || digits == std::string_view::npos ||
      head.size() < digits + 1 + kStatusDigits ||
      std::from_chars(head.data() + digits + 1, head.data() + digits + 1 + kStatusDigits,
                      reply.status)
              .ec != std::errc()) {
    reply.fault = Reply::Fault::Garbled;
    return reply;
  }
  reply.body = bytes.substr(headEnd + kHeadEnd.size());
  return reply;
}

}  // namespace

void CancelExchanges() { cancelled = true; }

int BeginConnection(const Route& route) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  const int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);  // As the game's client has it.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  if (!route.from.empty()) {
    // The port is chosen at the connection, so that each source address has all ports to itself.
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    if (inet_pton(AF_INET, route.from.c_str(), &address.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      const int error = errno;
      close(socket);
      errno = error;
      return -1;
    }
  }
  address.sin_port = htons(static_cast<std::uint16_t>(route.port));
  if (inet_pton(AF_INET, route.host.c_str(), &address.sin_addr) != 1) {
    close(socket);
    errno = EINVAL;
    return -1;
  }
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS) {
    const int error = errno;
    close(socket);
    errno = error;
    return -1;
  }
  return socket;
}

Reply Exchange(const Route& route, std::string_view request, Clock::time_point deadline) {
  const auto failed = [](Reply::Fault fault) {
    return Reply{.fault = cancelled ? Reply::Fault::Cancelled : fault};
  };
  const Socket socket(BeginConnection(route));
  if (socket.get() < 0) {
    return failed(errno == EADDRNOTAVAIL ? Reply::Fault::NoLocalPort : Reply::Fault::Refused);
  }
  if (!Await(socket.get(), POLLOUT, deadline)) return failed(Reply::Fault::ConnectTimedOut);
  int error = 0;
  socklen_t size = sizeof error;
  getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size);
  if (error != 0) return failed(Reply::Fault::Refused);

  while (!request.empty()) {
    const ssize_t sent = send(socket.get(), request.data(), request.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      request.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
      return failed(Reply::Fault::CutOff);
    } else if (!Await(socket.get(), POLLOUT, deadline)) {
      return failed(Reply::Fault::SendTimedOut);
    }
  }

  std::string bytes;
  std::size_t headEnd = std::string::npos;
  std::optional<std::size_t> whole;  // The answer's length, once its head tells.
  char chunk[kReadBytes];
  for (;;) {
    const ssize_t got = recv(socket.get(), chunk, sizeof chunk, 0);
    if (got > 0) {
      bytes.append(chunk, static_cast<std::size_t>(got));
      if (headEnd == std::string::npos) {
        headEnd = bytes.find(kHeadEnd);
        if (headEnd != std::string::npos) {
          const auto length = ContentLength(std::string_view(bytes).substr(0, headEnd));
          if (length) whole = headEnd + kHeadEnd.size() + *length;
        }
      }
      if (whole && bytes.size() >= *whole) {
        bytes.resize(*whole);
        return Parse(bytes, headEnd);
      }
    } else if (got == 0) {
      // Without a length the answer ends with the connection.
      if (headEnd != std::string::npos && !whole) return Parse(bytes, headEnd);
      return failed(Reply::Fault::CutOff);
    } else if (errno != EAGAIN && errno != EINTR) {
      return failed(Reply::Fault::CutOff);
    } else if (!Await(socket.get(), POLLIN, deadline)) {
      return failed(Reply::Fault::AnswerTimedOut);
    }
  }
}

}  // namespace tovalin
