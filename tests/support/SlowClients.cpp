#include "support/SlowClients.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace tovalin {

using Clock = std::chrono::steady_clock;

RawConnection::RawConnection(int port, int receiveBuffer)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  if (receiveBuffer > 0) {
    setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket_);
    throw std::runtime_error("nothing answers on port " + std::to_string(port));
  }
}

RawConnection::~RawConnection() { close(socket_); }

void RawConnection::Send(std::string_view bytes) {
  if (!closed_) closed_ = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0;
}

std::string RawConnection::Receive(double seconds) {
  std::string said;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!closed_ && Clock::now() < end) {
    pollfd waiting{socket_, POLLIN, 0};
    if (poll(&waiting, 1, 10) <= 0) continue;
    char bytes[4096];
    const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
    if (got <= 0) closed_ = true;
    if (got > 0) said.append(bytes, static_cast<std::size_t>(got));
  }
  return said;
}

std::string RawConnection::Flood(std::string_view piece, double seconds) {
  std::string said;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  bool sending = true;
  while (!closed_ && Clock::now() < end) {
    pollfd waiting{socket_, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
    if (poll(&waiting, 1, 10) <= 0) continue;
    if (waiting.revents & (POLLIN | POLLHUP | POLLERR)) {
      char bytes[4096];
      const ssize_t got = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) closed_ = true;
      if (got > 0) said.append(bytes, static_cast<std::size_t>(got));
    }
    if (sending && (waiting.revents & POLLOUT)) {
      sending = send(socket_, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0 ||
                errno == EAGAIN || errno == EWOULDBLOCK;
    }
  }
  return said;
}

SlowClients::SlowClients(int port, std::initializer_list<Kind> kinds, int each) {
  for (const Kind kind : kinds) {
    for (int i = 0; i < each; ++i) {
      auto& client = clients_.emplace_back(kind, std::make_unique<RawConnection>(port));
      if (kind == Kind::Headers) client.second->Send("POST /api1/main/chatpost HTTP/1.1\r\n");
      if (kind == Kind::Body) {
        client.second->Send(
            "POST /api1/main/chatpost HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 4000\r\n\r\n");
      }
    }
  }
  dripping_ = std::thread([this] {
    for (int tick = 0; tick < 120 && !stop_; ++tick) {
      {
        const std::lock_guard lock(mutex_);
        for (auto& [kind, client] : clients_) {
          if (kind == Kind::Headers) client->Send("X-Slow: 1\r\n");
          if (kind == Kind::Body) client->Send("t");
        }
      }
      for (int wait = 0; wait < 50 && !stop_; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  });
}

SlowClients::~SlowClients() {
  stop_ = true;
  dripping_.join();
}

int SlowClients::ClosedWithin(double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int closed = 0;
    {
      const std::lock_guard lock(mutex_);
      for (auto& [kind, client] : clients_) {
        client->Receive(0.001);
        closed += client->closed();
      }
    }
    if (closed == static_cast<int>(clients_.size()) || Clock::now() > end) return closed;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace tovalin
