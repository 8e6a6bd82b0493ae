#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <openssl/types.h>

namespace tovalin {

using Clock = std::chrono::steady_clock;

// A span of time given in seconds, and the seconds from a moment until now.
inline Clock::duration Span(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}
inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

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
    ConnectTimedOut,  // The connection, or its TLS handshake, was not made in time.
    HandshakeFailed,  // The TLS handshake failed, or the server's certificate is not trusted.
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

// The client's side of TLS. It trusts one certificate only, the one that it is given, and only
// for 127.0.0.1, and makes a full handshake on each connection: no session is taken up again.
class TlsClient {
 public:
  // Throws std::runtime_error when the certificate cannot be read.
  explicit TlsClient(const std::string& certificateFile);

  SSL_CTX* context() const { return context_.get(); }

  // The first bytes of a handshake as this client sends them: its ClientHello.
  std::string Hello() const;

 private:
  struct Free {
    void operator()(SSL_CTX* context) const;
  };
  std::unique_ptr<SSL_CTX, Free> context_;
};

// A connection on which requests go one after another, each once the answer to the one before is
// whole, for as long as the server keeps it open: plain, or over TLS when it is given a client.
class Connection {
 public:
  // Connects, and makes the TLS handshake, by `deadline`; fault() tells whether that failed.
  Connection(const Route& route, const TlsClient* tls, Clock::time_point deadline);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Reply::Fault fault() const { return fault_; }

  // Whether another request may go on it: it connected, every answer on it came whole, and the
  // server neither said that it closes it nor has closed it.
  bool Reusable();

  // Sends `request`, a whole HTTP/1.1 request, and reads its answer to the end: as long as its
  // Content-Length says, else to the close. Whatever is not done by `deadline` times out.
  Reply Ask(std::string_view request, Clock::time_point deadline);

  // Sends `request` whole and reads nothing: Fault::None once the system has taken it all.
  Reply::Fault Send(std::string_view request, Clock::time_point deadline);

  // Waits until the server's side has taken every byte sent on a plain connection, so that none
  // is left in this side's buffers.
  Reply::Fault AwaitTaken(Clock::time_point deadline);

 private:
  // One try at moving bytes: how many moved, 0 at the close, or -1 with the events that must come
  // first in `awaited` (none when the connection failed).
  long Write(std::string_view bytes, short& awaited);
  long Read(char* into, std::size_t size, short& awaited);
  Reply Failed(Reply::Fault fault);

  int socket_ = -1;
  SSL* ssl_ = nullptr;
  Reply::Fault fault_ = Reply::Fault::None;
  bool ended_ = false;    // The server said that it closes the connection, or closed it.
  std::string received_;  // What came after the last answer.
};

// Sends `request` on a connection of its own, reads the answer to its end and closes the
// connection, as the game's own client does. Whatever is not done by `deadline` times out.
Reply Exchange(const Route& route, std::string_view request, Clock::time_point deadline);

// Ends every exchange under way, and any begun later, soon. Safe in a signal handler.
void CancelExchanges();
bool ExchangesCancelled();

// The sizes in bytes of a socket's buffers, fixed so that the system holds no more than that of
// what this side has not read, or the other side has not taken; 0 leaves the system's own, which
// grow as it likes.
struct SocketBuffers {
  int receive = 0;
  int send = 0;
};

// Opens a non-blocking TCP connection from `route.from` to `route.host`, whose handshake may still
// be under way: -1, with errno set, when it cannot even begin.
int BeginConnection(const Route& route, SocketBuffers buffers = {});

}  // namespace tovalin
