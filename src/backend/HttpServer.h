#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/ServerMessages.h"

namespace tovalin {

// A certificate and its private key, as PEM files.
struct TlsFiles {
  std::string certificate;
  std::string privateKey;
};

// HTTP/1.1 on 127.0.0.1, over TLS when given a certificate, for clients that may be hostile.
//
// Connections are read by events, so one that waits costs a timer and a little memory, never a
// thread; two threads serve them all, and whole requests are answered on a pool of four. Every
// wait ends at an absolute deadline, however the bytes come: a request's handshake, line and
// headers within 5 s of the connection (on a kept connection, of the request's first byte, which
// must come within 1 s of the last answer), and its body at no less than 8 KiB a second on
// average once 5 s have passed since its start, by its own bytes and not its chunks' framing. A
// head over 16 KiB is refused with 431 and a body over 1 MiB with 413, whatever its framing, as is
// a url-encoded form over 16 KiB; a malformed request gets 400. After any such refusal
// the connection ends, and nothing that follows it is read as a request. Ranges are not served.
class HttpServer {
 public:
  using Answer = std::function<ServerResponse(const ServerRequest&)>;

  struct Options {
    std::optional<TlsFiles> tls;
    bool logRequests = false;  // One line for each request: its method, path and status.
  };

  // `answer` is called on several threads at once.
  HttpServer(Answer answer, Options options);
  ~HttpServer();  // Stops.
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Starts answering on `port`, or on a free one when it is 0. Throws std::runtime_error with the
  // reason when the certificate or the port cannot be used. Does nothing while it runs.
  void Start(int port);

  // The port it answers on, or 0 while stopped.
  int port() const;

  // Ends every connection at once, waits for the answers being worked out, and stops. Does
  // nothing while stopped.
  void Stop();

 private:
  struct Running;

  Answer answer_;
  Options options_;
  std::unique_ptr<Running> running_;
};

}  // namespace tovalin
