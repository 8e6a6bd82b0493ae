#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/HttpServer.h"

namespace tovalin {

// The game's backend: the sign-in service, cloud saves, user records, coupons, bans and the remote
// values, kept in one SQLite file and served on 127.0.0.1 only, over HTTPS when given a
// certificate. It answers on threads of its own, and clients that are slow or hostile on purpose
// keep no other waiting (see HttpServer); its own calls belong to one thread. The game runs one
// inside itself when it is given no backend's address.
class BackendServer {
 public:
  struct Options {
    std::string database;  // The SQLite file, made when missing.
    std::optional<TlsFiles> tls;
    bool logRequests = false;  // One line for each request: its method, path and status.
    // What it may hold for its clients at once, in bytes (see HttpServer).
    std::size_t memoryBudget = HttpServer::kDefaultMemoryBudget;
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

  // Ends every connection, waits for the answers under way and closes the database. Does nothing
  // while stopped.
  void Stop();

 private:
  struct Running;

  Options options_;
  std::unique_ptr<Running> running_;
};

}  // namespace tovalin
