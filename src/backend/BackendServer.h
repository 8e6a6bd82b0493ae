#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tovalin {

// A certificate and its private key, as PEM files.
struct TlsFiles {
  std::string certificate;
  std::string privateKey;
};

// The game's backend: the sign-in service, cloud saves, user records, coupons, bans and the remote
// values, kept in one SQLite file and served on 127.0.0.1 only, over HTTPS when given a
// certificate. It answers on threads of its own; its own calls belong to one thread. The game runs
// one inside itself when it is given no backend's address.
//
// Clients that are slow on purpose do not hold it up. The HTTP library has only a time-out for
// each read, so a client that sends a byte within each would keep a worker for as long as it
// likes, and a few such clients every other request waiting. Here each connection is served on a
// thread of its own, up to 256 at once, and its socket is read under a deadline for the whole
// request: the head within 5 s, the body at no less than 8 KiB a second after 5 s of grace. A body
// length that is no number, or over the 1 MiB limit, is refused before any of the body is read. The
// library's parsing and routing stay as they are; only the reading and writing of its sockets,
// and TLS, are done here, for the library offers no deadline of its own.
class BackendServer {
 public:
  struct Options {
    std::string database;  // The SQLite file, made when missing.
    std::optional<TlsFiles> tls;
    bool logRequests = false;  // One line for each request: its method, path and status.
  };

  explicit BackendServer(Options options);
  ~BackendServer();  // Stops.
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Opens the database and starts answering on `port`, or on a free one when it is 0. Throws
  // std::runtime_error with the reason when the database, the certificate or the port cannot be
  // used. Does nothing while it runs.
  void Start(int port = 0);

  // The port it answers on, or 0 while stopped.
  int port() const;

  // Ends the requests under way and closes the database. Does nothing while stopped.
  void Stop();

 private:
  struct Running;

  Options options_;
  std::unique_ptr<Running> running_;
};

}  // namespace tovalin
