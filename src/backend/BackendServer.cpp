#include "backend/BackendServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>

#include "backend/Api.h"
#include "backend/Store.h"
#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kLastPort = 65535;
constexpr std::size_t kMaxBody = 1 << 20;     // Far above any player's cloud record.
constexpr std::size_t kThreads = 4;           // Kept ready; more come while connections wait.
constexpr std::size_t kMaxConnections = 256;  // Served at once; the rest wait.
constexpr auto kSpareThreadLinger = std::chrono::seconds(10);  // An extra thread's idle life.
constexpr auto kHeadTime = std::chrono::seconds(5);  // The handshake, request line and headers.
constexpr auto kBodyGrace = std::chrono::seconds(5);
constexpr double kLeastBodyRate = 8 << 10;            // Bytes a second, after the grace.
constexpr auto kWriteTime = std::chrono::seconds(5);  // For each write of an answer.
constexpr std::time_t kIdleSeconds = 1;  // A kept connection's wait for its next request.
constexpr auto kLingerTime = std::chrono::seconds(1);  // Reading what follows a refused request.
constexpr auto kWaitSlice = std::chrono::milliseconds(50);  // How late a stop is seen.

// The status that refuses a request for the body length that it announces, or 0: 400 for one that
// is no plain decimal number, does not fit or is given twice differently, 413 for one over the
// limit. Either is answered before any of the body is read.
int BodyLengthRefusal(const httplib::Request& request) {
  const std::size_t count = request.get_header_value_count("Content-Length");
  std::optional<std::uint64_t> length;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string text = request.get_header_value("Content-Length", i);
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return 400;
    if (length && *length != value) return 400;
    length = value;
  }
  return length && *length > kMaxBody ? 413 : 0;
}

// One connection's socket, plain or under TLS, whose every wait ends at a deadline: a request's
// head must come whole within kHeadTime and its body at kLeastBodyRate after kBodyGrace, so a
// client that trickles bytes is cut off as surely as a silent one. Every wait also ends soon
// after the server stops.
class GuardedStream final : public httplib::Stream {
 public:
  GuardedStream(socket_t socket, SSL* ssl, const std::atomic<socket_t>& listening)
      : socket_(socket), ssl_(ssl), listening_(listening) {}

  // Starts the time of a request's head, which a first request's handshake counts towards.
  void BeginHead() {
    inBody_ = false;
    headEnd_ = Clock::now() + kHeadTime;
  }
  void BeginBody() {
    inBody_ = true;
    bodyStart_ = Clock::now();
    bodyBytes_ = 0;
  }

  bool Handshake() {
    if (!ssl_) return true;
    for (;;) {
      ERR_clear_error();
      const int done = SSL_accept(ssl_);
      if (done == 1) return true;
      if (!AwaitTls(SSL_get_error(ssl_, done), headEnd_)) return false;
    }
  }

  // Whether another request begins on the connection within `seconds`.
  bool AwaitRequest(std::time_t seconds) {
    if (ssl_ && SSL_pending(ssl_) > 0) return true;
    return Await(POLLIN, Clock::now() + std::chrono::seconds(seconds));
  }

  // Closes the sending side and reads what the client still sends, for a short while, so that
  // a client in the middle of a body that was refused can read the answer to it.
  void Linger() {
    if (ssl_ && SSL_is_init_finished(ssl_)) SSL_shutdown(ssl_);
    shutdown(socket_, SHUT_WR);
    const Clock::time_point end = Clock::now() + kLingerTime;
    char bytes[4096];
    while (Await(POLLIN, end)) {
      const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        return;
      }
    }
  }

  bool is_readable() const override {
    return (ssl_ && SSL_pending(ssl_) > 0) || Await(POLLIN, ReadEnd());
  }
  bool is_writable() const override { return Await(POLLOUT, Clock::now() + kWriteTime); }

  ssize_t read(char* data, std::size_t size) override {
    const int most = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    for (;;) {
      if (ssl_) {
        ERR_clear_error();
        const int got = SSL_read(ssl_, data, most);
        if (got > 0) return Received(got);
        const int error = SSL_get_error(ssl_, got);
        if (error == SSL_ERROR_ZERO_RETURN) return 0;
        if (!AwaitTls(error, ReadEnd())) return -1;
        continue;
      }
      const ssize_t got = recv(socket_, data, static_cast<std::size_t>(most), 0);
      if (got >= 0) return Received(got);
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Await(POLLIN, ReadEnd())) return -1;
    }
  }

  ssize_t write(const char* data, std::size_t size) override {
    const int most = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    const Clock::time_point end = Clock::now() + kWriteTime;
    for (;;) {
      if (ssl_) {
        ERR_clear_error();
        const int sent = SSL_write(ssl_, data, most);
        if (sent > 0) return sent;
        if (!AwaitTls(SSL_get_error(ssl_, sent), end)) return -1;
        continue;
      }
      const ssize_t sent = send(socket_, data, static_cast<std::size_t>(most), MSG_NOSIGNAL);
      if (sent >= 0) return sent;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Await(POLLOUT, end)) return -1;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(getsockname, ip, port);
  }
  socket_t socket() const override { return socket_; }

 private:
  ssize_t Received(ssize_t bytes) {
    if (inBody_) bodyBytes_ += static_cast<std::size_t>(bytes);
    return bytes;
  }

  // The head's deadline, or the body's, which each byte received moves on by its share of the
  // least rate, up to the time that the largest body allowed would take.
  Clock::time_point ReadEnd() const {
    if (!inBody_) return headEnd_;
    const double earned = static_cast<double>(std::min(bodyBytes_, kMaxBody)) / kLeastBodyRate;
    return bodyStart_ + kBodyGrace + std::chrono::duration_cast<Clock::duration>(Seconds(earned));
  }

  // Waits for what TLS asked for; false on any other error.
  bool AwaitTls(int error, Clock::time_point end) const {
    if (error == SSL_ERROR_WANT_READ) return Await(POLLIN, end);
    if (error == SSL_ERROR_WANT_WRITE) return Await(POLLOUT, end);
    return false;
  }

  // Whether the socket is ready for `events` (or has failed, which the next call reports) before
  // `end` and before the server stops.
  bool Await(short events, Clock::time_point end) const {
    for (;;) {
      if (listening_ == INVALID_SOCKET) return false;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) return false;
      pollfd waiting{socket_, events, 0};
      const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kWaitSlice).count()));
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
  }

  template <class Ask>
  void Address(Ask ask, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto& in = reinterpret_cast<const sockaddr_in&>(address);
      inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
      port = ntohs(in.sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
      inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text);
      port = ntohs(in.sin6_port);
    }
    ip = text;
  }

  socket_t socket_;
  SSL* ssl_;
  const std::atomic<socket_t>& listening_;
  bool inBody_ = false;
  Clock::time_point headEnd_;
  Clock::time_point bodyStart_;
  std::size_t bodyBytes_ = 0;
};

// Runs each connection on a thread: kThreads wait ready, and while every thread is taken by a
// connection another one starts, up to kMaxConnections, so that clients that are slow to send
// their requests hold only threads of their own. An extra thread ends after kSpareThreadLinger
// without work. Connections beyond the limit wait their turn, which their deadlines keep short.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  ConnectionThreads() {
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < kThreads; ++i) StartThread();
  }

  void enqueue(std::function<void()> job) override {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    std::erase_if(threads_, [](Worker& worker) {
      if (worker.ended) worker.thread.join();
      return worker.ended;
    });
    if (jobs_.size() > idle_ && working_ < kMaxConnections) StartThread();
    wake_.notify_one();
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    for (Worker& worker : threads_) worker.thread.join();
    threads_.clear();
  }

 private:
  struct Worker {
    std::thread thread;
    bool ended = false;
  };

  // Called with the lock held. A thread that the system refuses leaves the job to those there are.
  void StartThread() {
    Worker& worker = threads_.emplace_back();
    try {
      worker.thread = std::thread([this, &worker] { Work(worker); });
      ++working_;
    } catch (const std::system_error&) {
      threads_.pop_back();
    }
  }

  void Work(Worker& self) {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait_for(lock, kSpareThreadLinger, [this] { return !jobs_.empty() || ending_; });
      --idle_;
      if (!jobs_.empty()) {
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
      } else if (ending_ || working_ > kThreads) {
        break;
      }
    }
    --working_;
    self.ended = true;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::list<Worker> threads_;  // A list, so that each worker's place stays put.
  std::size_t working_ = 0;    // Threads that have not ended.
  std::size_t idle_ = 0;       // Threads waiting for a job.
  bool ending_ = false;
};

// The library's server with its connections served by GuardedStream instead of its own streams,
// whose waits have only a time-out for each read; the parsing, routing and answering stay the
// library's. TLS is spoken here with the library's own context.
template <class Base>
class GuardedServer final : public Base {
 public:
  using Base::Base;

 private:
  bool process_and_close_socket(socket_t socket) override {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    SSL* ssl = nullptr;
    if constexpr (std::is_same_v<Base, httplib::SSLServer>) {
      ssl = SSL_new(this->ssl_context());
      if (ssl) SSL_set_fd(ssl, socket);
    }
    bool served = false;
    if (ssl || !std::is_same_v<Base, httplib::SSLServer>) {
      GuardedStream stream(socket, ssl, this->svr_sock_);
      served = Serve(stream, ssl);
      if (ssl && SSL_is_init_finished(ssl)) SSL_shutdown(ssl);
    }
    if (ssl) SSL_free(ssl);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
  }

  bool Serve(GuardedStream& stream, SSL* ssl) {
    stream.BeginHead();
    if (!stream.Handshake()) return false;
    bool served = false;
    for (std::size_t left = this->keep_alive_max_count_; left > 0; --left) {
      if (left != this->keep_alive_max_count_) {
        if (!stream.AwaitRequest(this->keep_alive_timeout_sec_)) break;
        stream.BeginHead();
      }
      bool closed = false;
      bool refused = false;
      served = this->process_request(stream, left == 1, closed, [&](httplib::Request& request) {
        stream.BeginBody();
        request.ssl = ssl;
        refused = BodyLengthRefusal(request) != 0;
      });
      if (refused) stream.Linger();
      if (!served || closed || refused) break;
    }
    return served;
  }
};

std::unique_ptr<httplib::Server> MakeHttp(const std::optional<TlsFiles>& tls) {
  if (!tls) return std::make_unique<GuardedServer<httplib::Server>>();
  auto http = std::make_unique<GuardedServer<httplib::SSLServer>>(tls->certificate.c_str(),
                                                                  tls->privateKey.c_str());
  if (!http->is_valid()) {
    throw std::runtime_error(Format("cannot use the certificate {0} with the key {1}",
                                    tls->certificate, tls->privateKey));
  }
  return http;
}

void Configure(httplib::Server& http, socket_t& listening, bool logRequests) {
  http.new_task_queue = [] { return new ConnectionThreads(); };
  http.set_payload_max_length(kMaxBody);
  http.set_keep_alive_timeout(kIdleSeconds);
  http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    const int refusal = BodyLengthRefusal(request);
    if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
    response.status = refusal;
    response.set_header("Connection", "close");
    response.set_content(refusal == 413 ? "the body is too large\n" : "no such body length\n",
                         "text/plain");
    return httplib::Server::HandlerResponse::Handled;
  });
  // Without the shared port that the library asks for by default, a second backend on a port
  // that is taken fails to start, instead of quietly getting half of the first one's requests.
  http.set_socket_options([&listening](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    listening = socket;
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
    Configure(*http, listening, options.logRequests);
    AddRoutes(*http, store);
  }

  Store store;
  std::unique_ptr<httplib::Server> http;
  socket_t listening = INVALID_SOCKET;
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
  // The library leaves only a few connections waiting to be accepted; with more, a burst of
  // clients would lose a second to a dropped handshake each.
  listen(running->listening, SOMAXCONN);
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
