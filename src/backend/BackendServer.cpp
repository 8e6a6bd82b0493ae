#include "backend/BackendServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "backend/Api.h"
#include "backend/Store.h"
#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kLastPort = 65535;
constexpr std::size_t kMaxBody = 1 << 20;  // Far above any player's cloud record.
constexpr std::size_t kThreads = 4;
constexpr std::time_t kReadSeconds = 5;
constexpr std::time_t kWriteSeconds = 5;
constexpr std::time_t kIdleSeconds = 1;  // What an idle connection may add to stopping.

std::unique_ptr<httplib::Server> MakeHttp(const std::optional<TlsFiles>& tls) {
  if (!tls) return std::make_unique<httplib::Server>();
  auto http =
      std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->privateKey.c_str());
  if (!http->is_valid()) {
    throw std::runtime_error(Format("cannot use the certificate {0} with the key {1}",
                                    tls->certificate, tls->privateKey));
  }
  return http;
}

void Configure(httplib::Server& http, bool logRequests) {
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http.set_payload_max_length(kMaxBody);
  http.set_read_timeout(kReadSeconds);
  http.set_write_timeout(kWriteSeconds);
  http.set_keep_alive_timeout(kIdleSeconds);
  // Without the shared port that the library asks for by default, a second backend on a port
  // that is taken fails to start, instead of quietly getting half of the first one's requests.
  http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  http.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                const std::exception_ptr& error) {
    std::string reason = "unknown";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& exception) {
      reason = exception.what();
    } catch (...) {
    }
    WriteLog(LogLevel::Error, Format("{0} {1} failed: {2}", request.method, request.path, reason));
    response.status = 500;
    response.set_content("the backend failed\n", "text/plain");
  });
  if (logRequests) {
    // Neither headers nor bodies nor queries: they hold tokens and ids.
    http.set_logger([](const httplib::Request& request, const httplib::Response& response) {
      WriteLog(LogLevel::Info,
               Format("{0} {1} {2}", request.method, request.path, response.status));
    });
  }
}

}  // namespace

struct BackendServer::Running {
  explicit Running(const Options& options) : store(options.database), http(MakeHttp(options.tls)) {
    Configure(*http, options.logRequests);
    AddRoutes(*http, store);
  }

  Store store;
  std::unique_ptr<httplib::Server> http;
  int port = 0;
  std::atomic<bool> ended = false;  // The loop has ended, or could not begin.
  std::thread thread;
};

BackendServer::BackendServer(Options options) : options_(std::move(options)) {}

BackendServer::~BackendServer() { Stop(); }

void BackendServer::Start(int port) {
  if (running_) return;
  if (port < 0 || port > kLastPort) throw std::runtime_error(Format("no port {0}", port));
  auto running = std::make_unique<Running>(options_);
  httplib::Server& http = *running->http;
  running->port = port == 0 ? http.bind_to_any_port(kLoopback)
                            : (http.bind_to_port(kLoopback, port) ? port : -1);
  if (running->port <= 0) {
    throw std::runtime_error(Format("cannot listen on {0} port {1}", kLoopback, port));
  }
  std::atomic<bool>& ended = running->ended;
  running->thread = std::thread([&http, &ended] {
    http.listen_after_bind();
    ended = true;
  });
  // Stopping before the loop has begun would leave it waiting for ever.
  while (!http.is_running() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (ended) {
    running->thread.join();
    throw std::runtime_error(Format("cannot listen on {0} port {1}", kLoopback, port));
  }
  running_ = std::move(running);
}

int BackendServer::port() const { return running_ ? running_->port : 0; }

void BackendServer::Stop() {
  if (!running_) return;
  running_->http->stop();
  running_->thread.join();
  running_.reset();
}

}  // namespace tovalin
