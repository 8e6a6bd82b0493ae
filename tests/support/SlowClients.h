#pragma once

#include <atomic>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tovalin {

// A client of a server on this machine that sends what it likes as slowly as it likes.
class RawConnection {
 public:
  // Throws when nothing answers there. A `receiveBuffer` in bytes keeps what the system takes in
  // for it that small, as for a client that reads slowly or never.
  explicit RawConnection(int port, int receiveBuffer = 0);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Send(std::string_view bytes);
  // What the server says within `seconds`, or until it closes the connection.
  std::string Receive(double seconds);
  // Sends `piece` over and over, as fast as the server takes it, until the server closes the
  // connection or `seconds` have passed; answers what the server said meanwhile.
  std::string Flood(std::string_view piece, double seconds);
  // Whether the server has closed the connection, as far as has been seen.
  bool closed() const { return closed_; }

 private:
  int socket_;
  bool closed_ = false;
};

// Clients of a backend that hold a connection each without ever finishing a request: some say
// nothing, some send a header line at a time and some a byte of the body at a time, each twice a
// second, for at most a minute or until they are gone.
class SlowClients {
 public:
  enum class Kind { Idle, Headers, Body };

  // `each` clients of every kind given.
  SlowClients(int port, std::initializer_list<Kind> kinds, int each);
  ~SlowClients();
  SlowClients(const SlowClients&) = delete;
  SlowClients& operator=(const SlowClients&) = delete;

  // How many of them the backend has closed, after waiting up to `seconds` for all.
  int ClosedWithin(double seconds);

 private:
  std::mutex mutex_;
  std::vector<std::pair<Kind, std::unique_ptr<RawConnection>>> clients_;
  std::atomic<bool> stop_ = false;
  std::thread dripping_;
};

}  // namespace tovalin
