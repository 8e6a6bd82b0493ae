#include "backend/HttpConnection.h"

#include <poll.h>

#include <utility>  // Before Asio, whose coroutine support needs it and does not include it.

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <cstdint>
#include <optional>

#include "backend/AsioNames.h"
#include "backend/RequestReader.h"
#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {
namespace {

using namespace asio_names;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t kReadBuffer = kMaxHead + (4 << 10);  // Received but not yet parsed.
constexpr std::size_t kMaxForm = 16 << 10;  // Of a url-encoded body, whose fields are short.
constexpr std::size_t kMaxAnswer = kMaxBody + (4 << 10);  // Held for an answer being worked out.
constexpr std::size_t kSmallAnswer = 4 << 10;             // For one that is worked out at once.
constexpr std::size_t kAnswerHead = 1 << 10;              // An answer's status line and headers.

constexpr auto kIdleTime = 1s;   // A kept connection's wait for its next request.
constexpr auto kStallTime = 5s;  // The longest that a body or an answer may move no byte.
constexpr auto kBodyGrace = 5s;  // Before the body must keep up kLeastBodyRate.
constexpr double kLeastBodyRate = 8 << 10;  // Bytes a second, on average since the body began.
constexpr auto kWriteGrace = 5s;            // For an answer, beside its size at kLeastWriteRate.
constexpr double kLeastWriteRate = 64 << 10;
constexpr auto kQueueTime = 10s;  // The longest that a request waits for a worker.
constexpr auto kLingerTime = 1s;  // Reading what follows a refused request, before closing.

constexpr const char* kPlain = "text/plain; charset=utf-8";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kForm = "application/x-www-form-urlencoded";
constexpr const char* kRetrySeconds = "1";

using Response = http::response<http::string_body>;

// Where every connection reads what its client sends after a refusal, which is never looked at:
// large, so that a client that sends much costs few reads.
std::array<char, 64 << 10> dropped;

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// A request's method, path and status for the log, with dashes for what did not arrive.
std::string Logged(std::string_view method, std::string_view path, int status) {
  if (method.empty()) return Format("- - {0}", status);
  return Format("{0} {1} {2}", method, path, status);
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
    case 503:
      answer.Set(status, "the backend is busy: try again in a moment\n", kPlain);
      answer.headers.emplace_back("Retry-After", kRetrySeconds);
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
// worker and writes the answer, and all of that runs on its strand but the work. One timer holds
// the deadline of whatever it waits for: when a read's or a write's passes, the socket is closed,
// which ends the wait, and when a queued request's passes, it is answered 503.
//
// What it holds is charged to the budget first: `held_` for the connection itself, its TLS stream
// and, while a request is read, its read buffer; `request_` for the request's fields and body; and
// `answerHeld_` for the answer, room for the largest before it is worked out and then its size.
template <class Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  // Over TLS, `hello` is what the client sent before the stream was made, which `held` holds.
  Connection(Stream stream, Admission::Slot slot, MemoryBudget::Share held,
             std::optional<Admission::Slot> handshake, std::vector<char> hello,
             const Serving& serving, Clock::time_point opened)
      : stream_(std::move(stream)),
        slot_(std::move(slot)),
        handshake_(std::move(handshake)),
        hello_(std::move(hello)),
        held_(std::move(held)),
        serving_(serving),
        opened_(opened),
        timer_(stream_.get_executor()),
        buffer_(kReadBuffer) {}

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
      if (!error && self->timer_.expiry() <= Clock::now()) self->Cut();
    });
  }

  void Begin() {
    SetDeadline(opened_ + kHeadTime);
    if constexpr (kTls) {
      stream_.async_handshake(ssl::stream_base::server, asio::buffer(hello_),
                              [self = Self()](const ErrorCode& error, std::size_t) {
                                self->handshake_.reset();
                                self->held_.Shrink(self->hello_.capacity());
                                self->hello_ = std::vector<char>();
                                if (error) return self->Close();
                                self->ReadHead();
                              });
    } else {
      AwaitBytes([](Connection& self) { self.ReadHead(); });
    }
  }

  // Until its client sends something, a plain connection holds no buffer to read into; over TLS
  // what has come may already be inside the stream, so its buffer is held throughout.
  void AwaitBytes(void (*then)(Connection&)) {
    if constexpr (kTls) {
      stream_.async_read_some(buffer_.prepare(kFirstRead),
                              [self = Self(), then](const ErrorCode& error, std::size_t bytes) {
                                if (error) return self->Close();
                                self->buffer_.commit(bytes);
                                then(*self);
                              });
    } else {
      Socket().async_wait(tcp::socket::wait_read, [self = Self(), then](const ErrorCode& error) {
        if (error) return self->Close();
        then(*self);
      });
    }
  }

  void ReadHead() {
    if (!bufferHeld_) {
      if (!held_.Grow(kReadBuffer)) return Refuse(503);
      bufferHeld_ = true;
    }
    reader_.emplace(request_);
    http::async_read_header(
        stream_, buffer_, *reader_,
        [self = Self()](const ErrorCode& error, std::size_t) { self->OnHead(error); });
  }

  void OnHead(const ErrorCode& error) {
    if (error) return Fail(error);
    if (reader_->is_done()) return Dispatch();
    bodyStart_ = lastProgress_ = Clock::now();
    SetBodyDeadline();
    if (reader_->expectsContinue()) {
      asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                        [self = Self()](const ErrorCode& failed, std::size_t) {
                          if (failed) return self->Close();
                          self->ReadBody();
                        });
      return;
    }
    ReadBody();
  }

  // A body must keep moving, and on average keep up its rate once its grace has passed. Only its
  // own bytes count, not its chunks' framing, which could be made as long as the sender liked.
  void SetBodyDeadline() {
    const double earned = static_cast<double>(reader_->bodyBytes()) / kLeastBodyRate;
    SetDeadline(std::min(lastProgress_ + kStallTime,
                         bodyStart_ + std::max<Clock::duration>(kBodyGrace, Seconds(earned))));
  }

  void ReadBody() {
    http::async_read_some(
        stream_, buffer_, *reader_,
        [self = Self()](const ErrorCode& error, std::size_t) { self->OnBody(error); });
  }

  void OnBody(const ErrorCode& error) {
    if (error) return Fail(error);
    if (reader_->is_done()) return Dispatch();
    if (reader_->bodyBytes() > bodyBytesSeen_) {
      bodyBytesSeen_ = reader_->bodyBytes();
      lastProgress_ = Clock::now();
      SetBodyDeadline();
    }
    ReadBody();
  }

  void Fail(const ErrorCode& error) {
    if (closed_) return;  // The deadline passed.
    const int refusal = reader_ && reader_->refusal() != 0 ? reader_->refusal() : RefusalFor(error);
    if (refusal == 0) return Close();
    Refuse(refusal);
  }

  // An answer that waits for nothing is worked out at once; the others wait in the workers'
  // queue, and one that a worker has not taken within kQueueTime is answered 503 unworked.
  void Dispatch() {
    bodyBytesSeen_ = 0;
    if (serving_.immediate.contains(reader_->path())) {
      Response answer = Answer(kSmallAnswer, MemoryBudget::Size::Small);
      Log(answer.result_int());
      return Write(std::move(answer));
    }
    const std::uint64_t turn = ++turns_;
    waiting_ = turn;
    if (!serving_.workers.Push([self = Self(), turn] { self->WorkQueued(turn); })) {
      return Refuse(503);
    }
    timer_.expires_after(kQueueTime);
    timer_.async_wait([self = Self(), turn](const ErrorCode& error) {
      if (error || !self->Take(turn)) return;
      self->Log(503);
      self->Write(self->Refusal(503));
    });
  }

  // Takes the queued request of `turn` for a worker, or for its refusal when it has waited too
  // long, whichever comes first; the other then leaves the connection alone.
  bool Take(std::uint64_t turn) { return waiting_.compare_exchange_strong(turn, 0); }

  // On a worker. Work whose client has gone is dropped unworked.
  void WorkQueued(std::uint64_t turn) {
    if (!Take(turn)) return;
    try {
      if (Gone()) {
        asio::post(stream_.get_executor(), [self = Self()] { self->Close(); });
        return;
      }
      Response answer = Answer(kMaxAnswer, MemoryBudget::Size::Large);
      Log(answer.result_int());
      asio::post(stream_.get_executor(), [self = Self(), answer = std::move(answer)]() mutable {
        self->Write(std::move(answer));
      });
    } catch (const std::exception& failure) {
      WriteLog(LogLevel::Error, Format("answering failed: {0}", failure.what()));
      asio::post(stream_.get_executor(), [self = Self()] { self->Close(); });
    }
  }

  // Whether the client has closed the connection, or it has failed, while its request waited.
  bool Gone() {
    if (closed_) return true;
    pollfd watch{.fd = Socket().native_handle(), .events = POLLRDHUP, .revents = 0};
    return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
  }

  // The answer, worked out with `room` held for it and then holding what it takes: 503 unworked
  // when the budget has not the room, and 500 when the answer outgrew it and the budget has not
  // the rest. A refusal's short answer is part of what its connection holds.
  Response Answer(std::size_t room, MemoryBudget::Size size) {
    if (!answerHeld_.Resize(room, size)) return Refusal(503);
    Response answer = Work();
    if (!answerHeld_.Resize(answer.body().capacity() + kAnswerHead)) answer = Refusal(500);
    return answer;
  }

  // Answers `status` as Failure words it, keeping the connection if its client asked to.
  Response Refusal(int status) {
    return AsResponse(Failure(status), reader_->version(), reader_->keep_alive());
  }

  Response Work() {
    ServerRequest& request = reader_->request();
    Response answer;
    try {
      AddFormFields(reader_->query(), request.params);
      const bool form = request.Header("Content-Type").starts_with(kForm);
      // A long form's fields would take many times its size.
      if (form && request.body.size() > kMaxForm) {
        answer = Refusal(413);
      } else {
        if (form) AddFormFields(request.body, request.params);
        answer = AsResponse(serving_.answer(request), reader_->version(), reader_->keep_alive());
      }
    } catch (const std::exception& failure) {  // Such as an allocation that failed.
      WriteLog(LogLevel::Error,
               Format("{0} {1} failed: {2}", request.method, request.path, failure.what()));
      answer = Refusal(500);
    }
    return answer;
  }

  void Log(int status) {
    if (!serving_.logRequests) return;
    WriteLog(LogLevel::Info, reader_ ? Logged(reader_->request().method, reader_->path(), status)
                                     : Logged("", "", status));
  }

  // After a refusal the connection ends, for what follows in it cannot be trusted to be a request.
  void Refuse(int status) {
    Log(status);
    refused_ = true;
    Write(AsResponse(Failure(status), reader_ && reader_->version() == 10 ? 10 : 11, false));
  }

  // An answer must keep moving, and be done within its grace and its size at kLeastWriteRate.
  void Write(Response&& answer) {
    if (closed_) return;
    reader_.reset();
    request_.Release();
    answer_ = std::move(answer);
    serializer_.emplace(*answer_);
    writeStart_ = lastProgress_ = Clock::now();
    SetWriteDeadline();
    WriteSome();
  }

  void SetWriteDeadline() {
    const double earned = static_cast<double>(answer_->body().size()) / kLeastWriteRate;
    SetDeadline(std::min(lastProgress_ + kStallTime, writeStart_ + kWriteGrace + Seconds(earned)));
  }

  void WriteSome() {
    http::async_write_some(stream_, *serializer_,
                           [self = Self()](const ErrorCode& error, std::size_t bytes) {
                             self->AfterWriteSome(error, bytes);
                           });
  }

  void AfterWriteSome(const ErrorCode& error, std::size_t bytes) {
    if (error && error != http::error::end_of_stream) return Close();
    if (!error && !serializer_->is_done()) {
      if (bytes > 0) {
        lastProgress_ = Clock::now();
        SetWriteDeadline();
      }
      return WriteSome();
    }
    const bool keepAlive = answer_->keep_alive();
    serializer_.reset();
    answer_.reset();
    answerHeld_.Release();
    if (refused_) return Linger();
    if (!keepAlive) return Finish();
    AwaitNext();
  }

  // A kept connection's next request must begin within kIdleTime, and its head is then due
  // within kHeadTime of its first byte. Meanwhile a plain one gives back its buffer.
  void AwaitNext() {
    if (buffer_.size() > 0) {
      SetDeadline(Clock::now() + kHeadTime);
      return ReadHead();
    }
    if constexpr (!kTls) {
      buffer_.shrink_to_fit();
      if (bufferHeld_) held_.Shrink(kReadBuffer);
      bufferHeld_ = false;
    }
    SetDeadline(Clock::now() + kIdleTime);
    AwaitBytes([](Connection& self) {
      self.SetDeadline(Clock::now() + kHeadTime);
      self.ReadHead();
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
    Socket().async_read_some(asio::buffer(dropped),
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

  // Ends a connection whose client is too slow: what the system still holds of the answer for it
  // is dropped at once, rather than kept for a client that may never read it.
  void Cut() {
    ErrorCode ignored;
    Socket().set_option(asio::socket_base::linger(true, 0), ignored);
    Close();
  }

  void Close() {
    if (closed_) return;
    closed_ = true;
    timer_.cancel();
    ErrorCode ignored;
    Socket().shutdown(tcp::socket::shutdown_both, ignored);
    Socket().close(ignored);
  }

  static constexpr std::size_t kFirstRead = 1 << 10;  // Of a TLS connection's next request.

  Stream stream_;
  Admission::Slot slot_;
  std::optional<Admission::Slot> handshake_;  // Until the handshake is over.
  std::vector<char> hello_;                   // Likewise.
  MemoryBudget::Share held_;
  MemoryBudget::Share request_{held_.budget()};
  MemoryBudget::Share answerHeld_{held_.budget()};
  const Serving& serving_;
  const Clock::time_point opened_;
  asio::steady_timer timer_;
  beast::flat_buffer buffer_;
  bool bufferHeld_ = false;
  std::optional<RequestReader> reader_;  // From a request's first byte until it is answered.
  std::optional<Response> answer_;       // While it is written.
  std::optional<http::response_serializer<http::string_body>> serializer_;
  Clock::time_point bodyStart_;
  Clock::time_point writeStart_;
  Clock::time_point lastProgress_;
  std::size_t bodyBytesSeen_ = 0;
  bool refused_ = false;
  std::atomic<bool> closed_ = false;
  std::uint64_t turns_ = 0;                 // Of the requests queued on the connection.
  std::atomic<std::uint64_t> waiting_ = 0;  // The turn of the one that waits in the queue, or 0.
};

using PlainConnection = Connection<tcp::socket>;
using TlsConnection = Connection<beast::ssl_stream<tcp::socket>>;

}  // namespace

void ServePlain(tcp::socket socket, Admission::Slot slot, MemoryBudget::Share held,
                const Serving& serving, Clock::time_point opened) {
  std::make_shared<PlainConnection>(std::move(socket), std::move(slot), std::move(held),
                                    std::nullopt, std::vector<char>(), serving, opened)
      ->Start();
}

void ServeTlsStream(beast::ssl_stream<tcp::socket> stream, Admission::Slot slot,
                    MemoryBudget::Share held, Admission::Slot handshake, std::vector<char> hello,
                    const Serving& serving, Clock::time_point opened) {
  std::make_shared<TlsConnection>(std::move(stream), std::move(slot), std::move(held),
                                  std::move(handshake), std::move(hello), serving, opened)
      ->Start();
}

}  // namespace tovalin
