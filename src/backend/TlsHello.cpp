#include "backend/TlsHello.h"

#include <utility>  // Before Asio, whose coroutine support needs it and does not include it.

#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "backend/AsioNames.h"
#include "backend/HttpConnection.h"

namespace tovalin {
namespace {

using namespace asio_names;
using Clock = std::chrono::steady_clock;

// A TLS stream holds some 90 KiB of buffers, and only a few handshakes may be under way at once,
// so the stream is made only once the client's first record, its hello, has come whole; until
// then a connection is a socket, a timer and the bytes of that record, and a client that sends
// part of a hello and stops holds no place of a handshake.
class TlsHello final : public std::enable_shared_from_this<TlsHello> {
 public:
  TlsHello(tcp::socket socket, ssl::context& tls, Admission::Slot slot, MemoryBudget::Share held,
           const Serving& serving, Clock::time_point opened)
      : socket_(std::move(socket)),
        tls_(tls),
        slot_(std::move(slot)),
        held_(std::move(held)),
        serving_(serving),
        opened_(opened),
        timer_(socket_.get_executor()) {}

  void Start() {
    timer_.expires_at(opened_ + kHeadTime);
    timer_.async_wait([self = shared_from_this()](const ErrorCode& error) {
      ErrorCode ignored;
      if (!error) self->socket_.close(ignored);
    });
    Read();
  }

 private:
  // A record's head: its type, a handshake's, its version and its length.
  static constexpr std::size_t kRecordHead = 5;
  static constexpr char kHandshake = 0x16;
  static constexpr std::size_t kMaxRecord = 1 << 14;

  void Read() {
    std::size_t wanted = kRecordHead;
    if (bytes_.size() >= kRecordHead) {
      if (bytes_[0] != kHandshake) return End();
      const auto at = [this](std::size_t index) {
        return static_cast<unsigned char>(bytes_[index]);
      };
      const std::size_t length = std::size_t{at(3)} << 8 | at(4);
      if (length > kMaxRecord) return End();
      wanted += length;
    }
    if (bytes_.size() == wanted) return Begin();
    if (wanted > bytes_.capacity()) {
      if (!held_.Grow(wanted - bytes_.capacity())) return End();
      bytes_.reserve(wanted);
    }
    const std::size_t had = bytes_.size();
    bytes_.resize(wanted);
    socket_.async_read_some(
        asio::buffer(bytes_.data() + had, wanted - had),
        [self = shared_from_this(), had](const ErrorCode& error, std::size_t read) {
          self->bytes_.resize(had + read);
          if (error) return self->End();
          self->Read();
        });
  }

  // Ends the connection, or hands it on, when nothing but its owner holds it any more.
  void End() { timer_.cancel(); }

  void Begin() {
    End();
    std::optional<Admission::Slot> handshake = serving_.admission.TakeHandshake();
    if (!handshake || !held_.Grow(kTlsCost)) return;
    ServeTlsStream(beast::ssl_stream<tcp::socket>(std::move(socket_), tls_), std::move(slot_),
                   std::move(held_), std::move(*handshake), std::move(bytes_), serving_, opened_);
  }

  tcp::socket socket_;
  ssl::context& tls_;
  Admission::Slot slot_;
  MemoryBudget::Share held_;
  const Serving& serving_;
  const Clock::time_point opened_;
  asio::steady_timer timer_;
  std::vector<char> bytes_;  // Of the first record, as far as it has come.
};

}  // namespace

void ServeTls(tcp::socket socket, ssl::context& tls, Admission::Slot slot, MemoryBudget::Share held,
              const Serving& serving, Clock::time_point opened) {
  std::make_shared<TlsHello>(std::move(socket), tls, std::move(slot), std::move(held), serving,
                             opened)
      ->Start();
}

}  // namespace tovalin
