#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tovalin {

using Clock = std::chrono::steady_clock;

// Where a request goes, and the address of this machine that it comes from ("" lets the system
// choose). Both are IPv4 addresses on loopback.
struct Route {
  std::string host;
  int port = 0;
  std::string from;
};

// What came of one request: an answer with its status and body, or why none came whole.
struct Reply {
  enum class Fault {
    None,
    NoLocalPort,      // This machine had no port free to connect from.
    Refused,          // The connection failed.
    ConnectTimedOut,  // The connection was not made in time.
    SendTimedOut,     // The request was not taken in time.
    AnswerTimedOut,   // The answer did not come whole in time.
    CutOff,           // The connection closed or failed before the answer was whole.
    Garbled,          // It is no HTTP answer.
    Cancelled,        // By CancelExchanges().
  };

  Fault fault = Fault::None;
  int status = 0;
  std::string body;

  bool answered() const { return fault == Fault::None; }
};

// Sends `request`, a whole HTTP/1.1 request, on a connection of its own, reads the answer to its
// end (as long as its Content-Length says, else to the close) and closes the connection, as the
// game's own client does. Whatever is not done by `deadline` times out.
Reply Exchange(const Route& route, std::string_view request, Clock::time_point deadline);

// Ends every exchange under way, and any begun later, soon. Safe in a signal handler.
void CancelExchanges();

// Opens a non-blocking TCP connection from `route.from` to `route.host`, whose handshake may still
// be under way: -1, with errno set, when it cannot even begin.
int BeginConnection(const Route& route);

}  // namespace tovalin
