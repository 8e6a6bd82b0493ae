#include "backend/HttpServer.h"

#include <malloc.h>

#include <utility>  // Before Asio, whose coroutine support needs it and does not include it.

#include <openssl/ssl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/Admission.h"
#include "backend/AsioNames.h"
#include "backend/HttpConnection.h"
#include "backend/MemoryBudget.h"
#include "backend/TlsHello.h"
#include "backend/WorkQueue.h"
#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {
namespace {

using namespace asio_names;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kLastPort = 65535;
constexpr int kLoopThreads = 2;            // Reading, parsing and writing, for every connection.
constexpr int kWorkers = 4;                // Working out the answers, which wait for the database.
constexpr std::size_t kQueueLength = 128;  // Requests that wait for a worker.
constexpr std::size_t kHandshakes = 256;   // Under way at once.
// What the kernel may hold of each connection's bytes either way, outside the budget.
constexpr int kSocketBuffer = 256 << 10;
constexpr auto kAcceptPause = 50ms;  // After a failed accept, such as for want of descriptors.
// How often the memory that clients gave back is looked at, and how much is worth handing back
// to the system.
constexpr auto kTrimEvery = 1s;
constexpr std::size_t kTrimWorth = 16 << 20;

constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nContent-Length: 0\r\n"
    "Connection: close\r\n\r\n";

std::unique_ptr<ssl::context> TlsContext(const TlsFiles& files) {
  auto context = std::make_unique<ssl::context>(ssl::context::tls_server);
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                       ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  ErrorCode error;
  context->use_certificate_chain_file(files.certificate, error);
  if (!error) context->use_private_key_file(files.privateKey, ssl::context::pem, error);
  if (error || SSL_CTX_check_private_key(context->native_handle()) != 1) {
    throw std::runtime_error(Format("cannot use the certificate {0} with the key {1}",
                                    files.certificate, files.privateKey));
  }
  // The key exchanges whose handshakes cost least, and one of which every client has: a client
  // that offers another first, as a system's settings may make it, is asked for one of these.
  SSL_CTX_set1_groups_list(context->native_handle(), "X25519:P-256");
  // A connection that waits holds no record buffers.
  SSL_CTX_set_mode(context->native_handle(), SSL_MODE_RELEASE_BUFFERS);
  return context;
}

}  // namespace

struct HttpServer::Running {
  Running(const Answer& answer, const Options& options)
      : budget(options.memoryBudget),
        workersShare(budget),
        tls(options.tls ? TlsContext(*options.tls) : nullptr),
        serving{answer, workers, budget, admission, options.immediate, options.logRequests} {
    if (!workersShare.Resize(kWorkersShare)) {
      throw std::runtime_error(
          Format("a memory budget of {0} bytes is less than the {1} that the "
                 "workers hold",
                 options.memoryBudget, kWorkersShare));
    }
  }

  void Listen(int port) {
    const tcp::endpoint at(asio::ip::make_address(kLoopback), static_cast<unsigned short>(port));
    ErrorCode error;
    acceptor.open(at.protocol(), error);
    // Without SO_REUSEADDR a restarted backend would wait for the last one's connections to
    // time out; it does not let a second one share the port.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    // Set before listening, so that every connection has them from its first byte.
    if (!error) acceptor.set_option(asio::socket_base::send_buffer_size(kSocketBuffer), error);
    if (!error) acceptor.set_option(asio::socket_base::receive_buffer_size(kSocketBuffer), error);
    if (!error) acceptor.bind(at, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      throw std::runtime_error(
          Format("cannot listen on {0} port {1}: {2}", kLoopback, port, error.message()));
    }
    listening = acceptor.local_endpoint().port();
    Accept();
    Trim();
    for (int i = 0; i < kLoopThreads; ++i) loops.emplace_back([this] { Loop(); });
  }

  void Accept() {
    acceptor.async_accept(
        asio::make_strand(io), [this](const ErrorCode& error, tcp::socket socket) {
          if (!acceptor.is_open()) return;
          if (error) {
            pause.expires_after(kAcceptPause);
            pause.async_wait([this](const ErrorCode& stopped) {
              if (!stopped) Accept();
            });
            return;
          }
          Accept();  // First, so that a connection that cannot be admitted stops no other.
          Admit(std::move(socket));
        });
  }

  // A connection beyond the limit, or one that the budget cannot hold, is closed as it leaves
  // here; over plain HTTP it is told first that the server is busy.
  void Admit(tcp::socket socket) {
    const Clock::time_point opened = Clock::now();
    std::optional<Admission::Slot> slot = admission.Take();
    if (!slot) return;
    MemoryBudget::Share held(budget);
    ErrorCode ignored;
    if (!held.Resize(kWaitingCost)) {
      // A new connection's buffer is empty, so the short answer goes at once, or never.
      socket.non_blocking(true, ignored);
      if (!tls) socket.write_some(asio::buffer(kBusy.data(), kBusy.size()), ignored);
      return;
    }
    socket.set_option(tcp::no_delay(true), ignored);
    if (tls) {
      ServeTls(std::move(socket), *tls, std::move(*slot), std::move(held), serving, opened);
    } else {
      ServePlain(std::move(socket), std::move(*slot), std::move(held), serving, opened);
    }
  }

  // Memory that the clients gave back goes back to the system, rather than staying with the
  // process after a wave of them has passed.
  void Trim() {
    trimmer.expires_after(kTrimEvery);
    trimmer.async_wait([this](const ErrorCode& stopped) {
      if (stopped) return;
      const std::size_t used = budget.used();
      highSinceTrim = std::max(highSinceTrim, used);
      if (highSinceTrim - used >= kTrimWorth) {
        malloc_trim(0);
        highSinceTrim = used;
      }
      Trim();
    });
  }

  // A handler that throws, as when memory runs out, ends only its own connection.
  void Loop() {
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& failure) {
        WriteLog(LogLevel::Error, Format("a connection failed: {0}", failure.what()));
      }
    }
  }

  ~Running() { Stop(); }

  void Stop() {
    io.stop();
    for (std::thread& loop : loops) {
      if (loop.joinable()) loop.join();
    }
    loops.clear();
    workers.Stop();
  }

  // In this order, so that what a connection refers to outlives it: connections end with the
  // work that holds them, the workers' first and then the loop's.
  MemoryBudget budget;
  MemoryBudget::Share workersShare;
  Admission admission{kHandshakes};
  std::unique_ptr<ssl::context> tls;
  WorkQueue workers{kWorkers, kQueueLength};
  Serving serving;
  asio::io_context io{kLoopThreads};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  asio::steady_timer trimmer{io};
  std::size_t highSinceTrim = 0;
  std::vector<std::thread> loops;
  int listening = 0;  // The port.
};

HttpServer::HttpServer(Answer answer, Options options)
    : answer_(std::move(answer)), options_(std::move(options)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start(int port) {
  if (running_) return;
  if (port < 0 || port > kLastPort) throw std::runtime_error(Format("no port {0}", port));
  auto running = std::make_unique<Running>(answer_, options_);
  running->Listen(port);
  running_ = std::move(running);
}

int HttpServer::port() const { return running_ ? running_->listening : 0; }

void HttpServer::Stop() {
  if (!running_) return;
  running_->Stop();
  running_.reset();
}

}  // namespace tovalin
