#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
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
// thread; two threads serve them all, and whole requests are answered on a pool of four behind a
// queue of bounded length. Every wait ends at an absolute deadline, however the bytes come: a
// request's handshake, line and headers within 5 s of the connection (on a kept connection, of the
// request's first byte, which must come within 1 s of the last answer); its body at no less than
// 8 KiB a second on average once 5 s have passed since its start, by its own bytes and not its
// chunks' framing; and its answer likewise. A body or an answer that moves no byte for 5 s is cut
// off. A head over 16 KiB, with a chunked body's trailer, is refused with 431 and a body over
// 1 MiB with 413, whatever its framing, as is a url-encoded form over 16 KiB; a malformed request,
// or an HTTP/1.1 one without one Host, gets 400. After any such refusal the connection ends, and
// nothing that follows it is read as a request. Ranges are not served.
//
// Everything that it holds for its clients comes out of one memory budget: read buffers, bodies,
// answers not yet sent, TLS streams, and the requests waiting in the queue, beside a fixed share
// for each worker. What the budget cannot hold, or the queue, is refused at once with 503 and
// Retry-After; a request whose client has gone while it waited is dropped unworked, and one that
// no worker has taken within 10 s is answered 503 then.
class HttpServer {
 public:
  using Answer = std::function<ServerResponse(const ServerRequest&)>;

  static constexpr std::size_t kDefaultMemoryBudget = 256 << 20;
  // What the workers hold of the budget whatever comes: what each may build while it works a
  // request out, such as the parse of a record.
  static constexpr std::size_t kWorkersShare = 4 * (8 << 20);

  struct Options {
    std::optional<TlsFiles> tls;
    bool logRequests = false;  // One line for each request: its method, path and status.
    std::size_t memoryBudget = kDefaultMemoryBudget;  // In bytes.
    // Paths whose answers wait for nothing, such as a probe's: they are worked out as soon as
    // they are asked, never behind the queue.
    std::set<std::string, std::less<>> immediate;
  };

  // `answer` is called on several threads at once.
  HttpServer(Answer answer, Options options);
  ~HttpServer();  // Stops.
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Starts answering on `port`, or on a free one when it is 0. Throws std::runtime_error with the
  // reason when the certificate or the port cannot be used, or the memory budget is smaller than
  // the workers' share. Does nothing while it runs.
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
