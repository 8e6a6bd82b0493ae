#include "backend/HttpServer.h"

#include <sys/resource.h>

#include <utility>  // Before Asio, whose coroutine support needs it and does not include it.

#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kLastPort = 65535;
constexpr int kLoopThreads = 2;  // Reading, parsing and writing, for every connection.
constexpr int kWorkers = 4;      // Working out the answers, which wait for the database.

constexpr std::size_t kMaxHead = 16 << 10;    // The request line and the headers.
constexpr std::size_t kMaxBody = 1 << 20;     // Far above any player's cloud record.
constexpr std::size_t kMaxForm = 16 << 10;    // Of a url-encoded body, whose fields are short.
constexpr std::size_t kReadAhead = 64 << 10;  // Received but not yet parsed.
constexpr std::size_t kFirstRead = 1 << 10;   // Of a kept connection's next request.
constexpr auto kHeadTime = 5s;              // From the connection, or a next request's first byte.
constexpr auto kIdleTime = 1s;              // A kept connection's wait for its next request.
constexpr auto kBodyGrace = 5s;             // Before the body must keep up kLeastBodyRate.
constexpr double kLeastBodyRate = 8 << 10;  // Bytes a second, on average since the body began.
constexpr auto kWriteGrace = 5s;            // For an answer, beside its size at kLeastWriteRate.
constexpr double kLeastWriteRate = 64 << 10;
constexpr auto kLingerTime = 1s;     // Reading what follows a refused request, before closing.
constexpr auto kAcceptPause = 50ms;  // After a failed accept, such as for want of descriptors.
constexpr rlim_t kSpareFiles = 64;   // Descriptors kept for the database and the rest.

constexpr const char* kPlain = "text/plain; charset=utf-8";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kForm = "application/x-www-form-urlencoded";

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// How many connections may be open at once: as many as the process may open descriptors, less a
// few. A connection beyond them is closed as soon as it is accepted.
class Admission {
 public:
  // Holds one connection's place while it lives. It moves, but is never copied, so that a place
  // is given back once.
  class Slot {
   public:
    explicit Slot(Admission& admission) : admission_(&admission) {}
    Slot(Slot&& other) noexcept : admission_(std::exchange(other.admission_, nullptr)) {}
    Slot& operator=(Slot&&) = delete;
    ~Slot() {
      if (admission_) --admission_->open_;
    }

   private:
    Admission* admission_;
  };

  Admission() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
      most_ = files.rlim_cur > 2 * kSpareFiles ? files.rlim_cur - kSpareFiles : kSpareFiles;
    }
  }

  std::optional<Slot> Take() {
    if (++open_ > most_) {
      --open_;
      return std::nullopt;
    }
    return Slot(*this);
  }

 private:
  std::atomic<std::size_t> open_ = 0;
  std::size_t most_ = SIZE_MAX;
};

// What every connection shares.
struct Serving {
  const HttpServer::Answer& answer;
  asio::thread_pool& workers;
  bool logRequests;
};

// The decoded path of a request's target, which leaves out the query.
std::string PathOf(std::string_view target) {
  return DecodeUrl(target.substr(0, target.find('?')), false);
}

// A request's method, path and status for the log, with dashes for what did not arrive.
std::string Logged(std::string_view method, std::string_view target, int status) {
  if (method.empty()) return Format("- - {0}", status);
  return Format("{0} {1} {2}", method, PathOf(target), status);
}

// Takes the request's body.
ServerRequest AsServerRequest(Request& request) {
  ServerRequest plain;
  plain.method = request.method_string();
  const std::string_view target = request.target();
  const std::size_t query = std::min(target.find('?'), target.size());
  plain.path = PathOf(target);
  if (query < target.size()) AddFormFields(target.substr(query + 1), plain.params);
  for (const auto& field : request) plain.headers.emplace_back(field.name_string(), field.value());
  plain.body = std::move(request.body());
  if (plain.Header("Content-Type").starts_with(kForm)) AddFormFields(plain.body, plain.params);
  return plain;
}

Response AsResponse(ServerResponse&& answer, unsigned version, bool keepAlive) {
  Response response(static_cast<http::status>(answer.status), version);
  if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
  for (const auto& [name, value] : answer.headers) response.set(name, value);
  response.body() = std::move(answer.body);
  response.keep_alive(keepAlive);
  response.prepare_payload();
  return response;
}

ServerResponse Failure(int status) {
  ServerResponse answer;
  switch (status) {
    case 413:
      answer.Set(status, "the body is too large\n", kPlain);
      break;
    case 431:
      answer.Set(status, "the request's head is too large\n", kPlain);
      break;
    case 500:
      answer.Set(status, "the backend failed\n", kPlain);
      break;
    default:
      answer.Set(status, "the request is malformed\n", kPlain);
  }
  return answer;
}

// The status that refuses a request that could not be read, or 0 when the connection just ends.
int RefusalFor(const ErrorCode& error) {
  if (error == http::error::header_limit || error == http::error::buffer_overflow) return 431;
  if (error == http::error::body_limit) return 413;
  if (error.category() != ErrorCode(http::error::bad_method).category()) return 0;
  if (error == http::error::end_of_stream || error == http::error::partial_message) return 0;
  return 400;
}

// One client's connection, over a socket or TLS. It reads one request at a time, hands it to a
// worker and writes the answer, and all of that runs on its strand. One timer holds the deadline
// of whatever it waits for; when the deadline passes, the socket is closed, which ends the wait.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, Admission::Slot slot, const Serving& serving, Clock::time_point opened)
      : stream_(std::move(stream)),
        slot_(std::move(slot)),
        serving_(serving),
        opened_(opened),
        timer_(stream_.get_executor()),
        buffer_(kReadAhead) {}

  void Start() {
    asio::dispatch(stream_.get_executor(), [self = Self()] { self->Begin(); });
  }

 private:
  static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket>;

  std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
  tcp::socket& Socket() { return beast::get_lowest_layer(stream_); }

  // The deadline is absolute: a read never moves it on by itself.
  void SetDeadline(Clock::time_point when) {
    timer_.expires_at(when);
    timer_.async_wait([self = Self()](const ErrorCode& error) {
      // A wait that had ended as the deadline moved still arrives without an error.
      if (!error && self->timer_.expiry() <= Clock::now()) self->Close();
    });
  }
  void ClearDeadline() { timer_.expires_at(Clock::time_point::max()); }

  void Begin() {
    SetDeadline(opened_ + kHeadTime);
    if constexpr (kTls) {
      stream_.async_handshake(ssl::stream_base::server, [self = Self()](const ErrorCode& error) {
        if (error) return self->Close();
        self->ReadHead();
      });
    } else {
      ReadHead();
    }
  }

  void ReadHead() {
    parser_.emplace();
    parser_->header_limit(kMaxHead);
    parser_->body_limit(kMaxBody);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = Self()](const ErrorCode& error, std::size_t) { self->OnHead(error); });
  }

  void OnHead(const ErrorCode& error) {
    if (error) return Fail(error);
    const Request& head = parser_->get();
    // Any other coding would leave the body unread, to be taken for the next request.
    if (const std::size_t codings = head.count(http::field::transfer_encoding);
        codings > 1 ||
        (codings == 1 && !beast::iequals(head[http::field::transfer_encoding], "chunked"))) {
      return Refuse(400);
    }
    if (parser_->is_done()) return Dispatch();
    bodyStart_ = Clock::now();
    SetDeadline(bodyStart_ + kBodyGrace);
    if (head.version() == 11 && beast::iequals(head[http::field::expect], "100-continue")) {
      asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                        [self = Self()](const ErrorCode& failed, std::size_t) {
                          if (failed) return self->Close();
                          self->ReadBody();
                        });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read_some(
        stream_, buffer_, *parser_,
        [self = Self()](const ErrorCode& error, std::size_t) { self->OnBody(error); });
  }

  void OnBody(const ErrorCode& error) {
    if (error) return Fail(error);
    if (parser_->is_done()) return Dispatch();
    // Only the body's own bytes count, not its chunks' framing, which could be made as long as
    // the sender liked.
    const double earned = static_cast<double>(parser_->get().body().size()) / kLeastBodyRate;
    SetDeadline(bodyStart_ + std::max<Clock::duration>(kBodyGrace, Seconds(earned)));
    ReadBody();
  }

  void Fail(const ErrorCode& error) {
    if (closed_) return;  // The deadline passed.
    const int refusal = RefusalFor(error);
    if (refusal == 0) return Close();
    Refuse(refusal);
  }

  // The answer is worked out on a worker, with no deadline meanwhile, for the wait is the
  // server's; it comes back to the strand to be written.
  void Dispatch() {
    ClearDeadline();
    asio::post(serving_.workers, [self = Self(), request = parser_->release()]() mutable {
      try {
        Response answer = self->Work(request);
        asio::post(self->stream_.get_executor(), [self, answer = std::move(answer)]() mutable {
          self->Write(std::move(answer));
        });
      } catch (const std::exception& failure) {
        WriteLog(LogLevel::Error, Format("answering failed: {0}", failure.what()));
        asio::post(self->stream_.get_executor(), [self] { self->Close(); });
      }
    });
  }

  Response Work(Request& request) {
    const unsigned version = request.version();
    const bool keepAlive = request.keep_alive();
    const std::string method(request.method_string());
    const std::string target(request.target());
    Response answer;
    try {
      // Its fields would take many times its size.
      const bool longForm =
          request[http::field::content_type].starts_with(kForm) && request.body().size() > kMaxForm;
      answer = longForm ? AsResponse(Failure(413), version, keepAlive)
                        : AsResponse(serving_.answer(AsServerRequest(request)), version, keepAlive);
    } catch (const std::exception& failure) {  // Such as an allocation that failed.
      WriteLog(LogLevel::Error,
               Format("{0} {1} failed: {2}", method, PathOf(target), failure.what()));
      answer = AsResponse(Failure(500), version, keepAlive);
    }
    if (serving_.logRequests) {
      WriteLog(LogLevel::Info, Logged(method, target, answer.result_int()));
    }
    return answer;
  }

  void Refuse(int status) {
    const Request& head = parser_->get();
    if (serving_.logRequests) {
      WriteLog(LogLevel::Info, Logged(head.method_string(), head.target(), status));
    }
    refused_ = true;
    Write(AsResponse(Failure(status), head.version() == 10 ? 10 : 11, false));
  }

  void Write(Response&& answer) {
    if (closed_) return;
    answer_ = std::move(answer);
    SetDeadline(Clock::now() + kWriteGrace +
                Seconds(static_cast<double>(answer_->body().size()) / kLeastWriteRate));
    http::async_write(stream_, *answer_, [self = Self()](const ErrorCode& error, std::size_t) {
      self->AfterWrite(error);
    });
  }

  void AfterWrite(const ErrorCode& error) {
    const bool keepAlive = answer_->keep_alive();
    answer_.reset();
    if (error && error != http::error::end_of_stream) return Close();
    if (refused_) return Linger();
    if (!keepAlive) return Finish();
    AwaitNext();
  }

  // A kept connection's next request must begin within kIdleTime, and its head is then due
  // within kHeadTime of its first byte.
  void AwaitNext() {
    if (buffer_.size() > 0) {
      SetDeadline(Clock::now() + kHeadTime);
      return ReadHead();
    }
    SetDeadline(Clock::now() + kIdleTime);
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = Self()](const ErrorCode& error, std::size_t bytes) {
                              if (error) return self->Close();
                              self->buffer_.commit(bytes);
                              self->SetDeadline(Clock::now() + kHeadTime);
                              self->ReadHead();
                            });
  }

  // After a refusal the sending side closes, and what the client still sends is read and dropped
  // for a moment, so that a client in the middle of its body can read the answer.
  void Linger() {
    SetDeadline(Clock::now() + kLingerTime);
    if constexpr (kTls) {
      stream_.async_shutdown([self = Self()](const ErrorCode&) { self->Drain(); });
    } else {
      Drain();
    }
  }

  void Drain() {
    if (closed_) return;
    ErrorCode ignored;
    Socket().shutdown(tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    Socket().async_read_some(buffer_.prepare(kFirstRead),
                             [self = Self()](const ErrorCode& error, std::size_t) {
                               if (error) return self->Close();
                               self->Drain();
                             });
  }

  void Finish() {
    if constexpr (kTls) {
      SetDeadline(Clock::now() + kLingerTime);
      stream_.async_shutdown([self = Self()](const ErrorCode&) { self->Close(); });
    } else {
      Close();
    }
  }

  void Close() {
    if (closed_) return;
    closed_ = true;
    timer_.cancel();
    ErrorCode ignored;
    Socket().shutdown(tcp::socket::shutdown_both, ignored);
    Socket().close(ignored);
  }

  Stream stream_;
  Admission::Slot slot_;
  const Serving& serving_;
  const Clock::time_point opened_;
  asio::steady_timer timer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<Response> answer_;  // While it is written.
  Clock::time_point bodyStart_;
  bool refused_ = false;
  bool closed_ = false;
};

using PlainConnection = Connection<tcp::socket>;
using TlsConnection = Connection<beast::ssl_stream<tcp::socket>>;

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
  return context;
}

}  // namespace

struct HttpServer::Running {
  Running(const Answer& answer, const Options& options)
      : tls(options.tls ? TlsContext(*options.tls) : nullptr),
        serving{answer, workers, options.logRequests} {}

  void Listen(int port) {
    const tcp::endpoint at(asio::ip::make_address(kLoopback), static_cast<unsigned short>(port));
    ErrorCode error;
    acceptor.open(at.protocol(), error);
    // Without SO_REUSEADDR a restarted backend would wait for the last one's connections to
    // time out; it does not let a second one share the port.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(at, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      throw std::runtime_error(
          Format("cannot listen on {0} port {1}: {2}", kLoopback, port, error.message()));
    }
    listening = acceptor.local_endpoint().port();
    Accept();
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

  // A connection beyond the limit is closed as it leaves here.
  void Admit(tcp::socket socket) {
    const Clock::time_point opened = Clock::now();
    std::optional<Admission::Slot> slot = admission.Take();
    if (!slot) return;
    ErrorCode ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    if (!tls) {
      std::make_shared<PlainConnection>(std::move(socket), std::move(*slot), serving, opened)
          ->Start();
    } else {
      AwaitHello(std::move(socket), std::move(*slot), opened);
    }
  }

  // A TLS stream holds some 80 KiB of buffers, so it is made only once the client has sent
  // something; until then a connection is a socket and a timer.
  void AwaitHello(tcp::socket socket, Admission::Slot slot, Clock::time_point opened) {
    struct Waiting {
      tcp::socket socket;
      asio::steady_timer timer;
      Admission::Slot slot;
    };
    auto executor = socket.get_executor();
    auto waiting = std::make_shared<Waiting>(
        Waiting{std::move(socket), asio::steady_timer(executor), std::move(slot)});
    waiting->timer.expires_at(opened + kHeadTime);
    waiting->timer.async_wait([waiting](const ErrorCode& error) {
      ErrorCode ignored;
      if (!error) waiting->socket.close(ignored);
    });
    waiting->socket.async_wait(
        tcp::socket::wait_read, [this, waiting, opened](const ErrorCode& error) {
          waiting->timer.cancel();
          if (error || !waiting->socket.is_open()) return;
          std::make_shared<TlsConnection>(
              beast::ssl_stream<tcp::socket>(std::move(waiting->socket), *tls),
              std::move(waiting->slot), serving, opened)
              ->Start();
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
    workers.stop();
    workers.join();
  }

  // In this order, so that what a connection refers to outlives it: connections end with the
  // work that holds them, the workers' first and then the loop's.
  Admission admission;
  std::unique_ptr<ssl::context> tls;
  Serving serving;  // Refers to the workers before they are there, but uses them only after.
  asio::io_context io{kLoopThreads};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  asio::thread_pool workers{kWorkers};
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
