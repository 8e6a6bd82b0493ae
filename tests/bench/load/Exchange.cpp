/*
 * Carries HTTP requests over non-blocking IPv4 sockets, plain or through OpenSSL, with deadlines
 * and a process-wide cancel. BeginConnection() starts a connection, and the Connection constructor
 * waits for it and does any TLS handshake with the settings of a TlsClient. Ask() then sends a
 * request and collects the answer, through Write() and Read(), which hide whether TLS is in use
 * and name the event to wait for. The first failure stays in fault_ and stops further sending,
 * while bytes read past one answer stay in received_ for the next Ask().
 */
#include "bench/load/Exchange.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace tovalin {
namespace {

constexpr std::size_t kReadBytes = 16 << 10;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kStatusStart = "HTTP/1.";
constexpr std::size_t kStatusDigits = 3;
constexpr auto kCancelSlice = std::chrono::milliseconds(50);  // How late a cancel is seen.

// Only ever set, so once cancelled, later calls to Await() fail at once too.
std::atomic<bool> cancelled = false;

// Whether the socket is ready for `events` (or has failed, which the next call tells) by
// `deadline`, and before a cancel.
bool Await(int socket, short events, Clock::time_point deadline) {
  for (;;) {
    if (cancelled) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{socket, events, 0};
    // Waits in slices to look at the flag between them: with 120 ms left and no event, it polls
    // for about 50, 50 and 20 ms.
    const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kCancelSlice).count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // The call on the socket tells what failed.
  }
}

bool SameLetters(std::string_view a, std::string_view b) {
  // Views of different lengths compare unequal. Only ASCII letters are folded, so the locale has
  // no influence.
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

// The value of a head's field, without the spaces before it; "" when it has none.
std::string_view Field(std::string_view head, std::string_view name) {
  // Starting at the first line break skips the status line: in "HTTP/1.1 200 OK" followed by
  // fields, the break is at 15 and the first field at 17. The last field has no break after it, so
  // end is npos, substr() takes the rest, and the loop stops.
  for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
    start += 2;
    const std::size_t end = head.find("\r\n", start);
    const std::string_view line = head.substr(start, end - start);
    // The size test must come first, as it keeps the index for the colon inside the line. The
    // result is a view into the head, valid only as long as those bytes are.
    if (line.size() > name.size() && line[name.size()] == ':' &&
        SameLetters(line.substr(0, name.size()), name)) {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return value;
    }
    start = end;
  }
  return "";
}

// The body length that a head announces, if it does.
std::optional<std::size_t> ContentLength(std::string_view head) {
  const std::string_view value = Field(head, "content-length");
  std::size_t length = 0;
  const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  // A missing field, one that does not start with a digit, and a number too large for size_t all
  // count as no length, and Ask() then reads until the connection ends.
  if (value.empty() || error != std::errc()) return std::nullopt;
  return length;
}

// What a TLS call that did not finish waits for: nothing when it failed.
short Awaited(int error) {
  // The direction need not match the call: TLS may have to read before it can go on writing, and
  // the other way round.
  if (error == SSL_ERROR_WANT_READ) return POLLIN;
  if (error == SSL_ERROR_WANT_WRITE) return POLLOUT;
  return 0;
}

// Fills in the status and body of a whole answer in `bytes`, or says what is wrong with it.
Reply Parse(const std::string& bytes, std::size_t headEnd) {
  Reply reply;
  const std::string_view head(bytes.data(), headEnd);
  // This is the index of the space before the digits. In "HTTP/1.1 200 OK" it is 8, so the digits
  // are at 9 to 11 and the head must hold at least 12 characters.
  const std::size_t digits = head.find(' ');
  if (!head.starts_with(kStatusStart) || digits == std::string_view::npos ||
      head.size() < digits + 1 + kStatusDigits ||
      std::from_chars(head.data() + digits + 1, head.data() + digits + 1 + kStatusDigits,
                      reply.status)
              .ec != std::errc()) {
    reply.fault = Reply::Fault::Garbled;
    return reply;
  }
  reply.body = bytes.substr(headEnd + kHeadEnd.size());
  return reply;
}

}  // namespace

void CancelExchanges() { cancelled = true; }

bool ExchangesCancelled() { return cancelled; }

int BeginConnection(const Route& route, SocketBuffers buffers) {
  // The caller owns the returned socket, whose connection may still be under way: it must wait for
  // POLLOUT and then read SO_ERROR. On failure the result is -1.
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  const int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);  // As the game's client has it.
  // Before connecting, for the window that the handshake offers follows from them.
  if (buffers.receive > 0) {
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffers.receive, sizeof buffers.receive);
  }
  if (buffers.send > 0) {
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &buffers.send, sizeof buffers.send);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  if (!route.from.empty()) {
    // The port is chosen at the connection, so that each source address has all ports to itself.
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    if (inet_pton(AF_INET, route.from.c_str(), &address.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      const int error = errno;
      close(socket);
      errno = error;
      return -1;
    }
  }
  // Set only now because the same structure served for bind() above, where a port of 0 leaves the
  // choice to the system.
  address.sin_port = htons(static_cast<std::uint16_t>(route.port));
  if (inet_pton(AF_INET, route.host.c_str(), &address.sin_addr) != 1) {
    close(socket);
    // inet_pton() does not set errno for malformed text, so it is given here. Host names are not
    // looked up; the host must be a numeric IPv4 address.
    errno = EINVAL;
    return -1;
  }
  // EINPROGRESS is the usual result on a non-blocking socket, and no failure.
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS) {
    const int error = errno;
    close(socket);
    errno = error;
    return -1;
  }
  return socket;
}

// An SSL made from the context holds its own reference, so the memory lasts until that is freed
// too.
void TlsClient::Free::operator()(SSL_CTX* context) const { SSL_CTX_free(context); }

TlsClient::TlsClient(const std::string& certificateFile)
    : context_(SSL_CTX_new(TLS_client_method())) {
  if (!context_ ||
      SSL_CTX_load_verify_locations(context(), certificateFile.c_str(), nullptr) != 1) {
    throw std::runtime_error("cannot trust the certificate " + certificateFile);
  }
  // Makes the handshake fail unless the server's certificate verifies against the file loaded
  // above. Which address it must be for is set for each connection.
  SSL_CTX_set_verify(context(), SSL_VERIFY_PEER, nullptr);
  // The key exchanges that the library offers unless a system's settings say otherwise, as a
  // player's machine offers them.
  SSL_CTX_set1_groups_list(context(), "X25519:P-256:X448:P-521:P-384");
  SSL_CTX_set_session_cache_mode(context(), SSL_SESS_CACHE_OFF);
  // A server that closes without saying so in TLS ends the answer as a plain one would.
  SSL_CTX_set_options(context(), SSL_OP_NO_TICKET | SSL_OP_IGNORE_UNEXPECTED_EOF);
}

// Produces the first bytes that a client sends in a handshake, without any socket: memory buffers
// stand in for both directions.
std::string TlsClient::Hello() const {
  SSL* ssl = SSL_new(context());
  if (!ssl) throw std::runtime_error("cannot begin a TLS handshake");
  BIO* received = BIO_new(BIO_s_mem());
  BIO* sent = BIO_new(BIO_s_mem());
  SSL_set_bio(ssl, received, sent);  // The connection owns them from here.
  SSL_set_connect_state(ssl);
  SSL_do_handshake(ssl);  // Stops at once, waiting for the server's answer.
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(sent, &bytes);
  // Copied before SSL_free(), which also frees the buffer that bytes points into.
  std::string hello(bytes, size > 0 ? static_cast<std::size_t>(size) : 0);
  SSL_free(ssl);
  if (hello.empty()) throw std::runtime_error("cannot begin a TLS handshake");
  return hello;
}

Connection::Connection(const Route& route, const TlsClient* tls, Clock::time_point deadline)
    : socket_(BeginConnection(route)) {
  if (socket_ < 0) {
    // connect() reports EADDRNOTAVAIL when no local port is left for this source and destination,
    // which is a limit on this side and not a refusal by the server.
    Failed(errno == EADDRNOTAVAIL ? Reply::Fault::NoLocalPort : Reply::Fault::Refused);
    return;
  }
  if (!Await(socket_, POLLOUT, deadline)) {
    Failed(Reply::Fault::ConnectTimedOut);
    return;
  }
  int error = 0;
  socklen_t size = sizeof error;
  // POLLOUT comes for a failed connection as well as a made one; SO_ERROR tells which it was.
  getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size);
  if (error != 0) {
    Failed(Reply::Fault::Refused);
    return;
  }
  if (!tls) return;
  ssl_ = SSL_new(tls->context());
  // Ties the verification to the address being connected to, so a trusted certificate for another
  // address fails the handshake.
  if (!ssl_ || SSL_set_fd(ssl_, socket_) != 1 ||
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), route.host.c_str()) != 1) {
    Failed(Reply::Fault::HandshakeFailed);
    return;
  }
  for (;;) {
    // SSL_get_error() also looks at the thread's error queue, where an old entry could make a mere
    // wait look like a failure.
    ERR_clear_error();
    const int done = SSL_connect(ssl_);
    if (done == 1) return;
    const short awaited = Awaited(SSL_get_error(ssl_, done));
    if (awaited == 0) {
      Failed(Reply::Fault::HandshakeFailed);
      return;
    }
    // The same deadline covers both the TCP connection and the handshake, so a slow connection
    // leaves less time here.
    if (!Await(socket_, awaited, deadline)) {
      Failed(Reply::Fault::ConnectTimedOut);
      return;
    }
  }
}

Connection::~Connection() {
  if (ssl_) {
    // Tells the server that it closes, without waiting for the server to say so too.
    if (fault_ == Reply::Fault::None && SSL_is_init_finished(ssl_)) SSL_shutdown(ssl_);
    SSL_free(ssl_);
  }
  // Closed separately, as SSL_set_fd() does not hand the socket over to the SSL object.
  if (socket_ >= 0) close(socket_);
}

bool Connection::Reusable() {
  if (fault_ != Reply::Fault::None || ended_) return false;
  // The zero timeout below makes this a glance, not a wait. POLLRDHUP must be requested to be
  // reported, and shows that the server has closed its side.
  pollfd waiting{socket_, POLLRDHUP, 0};
  if (poll(&waiting, 1, 0) > 0 && (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
    ended_ = true;
  }
  return !ended_;
}

Reply Connection::Failed(Reply::Fault fault) {
  // Await() returns false for a cancel just as for a timeout, so callers pass their timeout fault
  // and a cancel replaces it here.
  fault_ = cancelled ? Reply::Fault::Cancelled : fault;
  return Reply{.fault = fault_};
}

// Returns the count of bytes taken, or -1. The caller sets awaited to 0 beforehand; if it is still
// 0 after -1, the connection has failed, otherwise the call is to be repeated after that event.
long Connection::Write(std::string_view bytes, short& awaited) {
  if (ssl_) {
    ERR_clear_error();
    std::size_t written = 0;
    const int done = SSL_write_ex(ssl_, bytes.data(), bytes.size(), &written);
    if (done == 1) return static_cast<long>(written);
    awaited = Awaited(SSL_get_error(ssl_, done));
    return -1;
  }
  // MSG_NOSIGNAL turns writing to a closed connection into an error; SIGPIPE would end the whole
  // process by default.
  const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent < 0 && (errno == EAGAIN || errno == EINTR)) awaited = POLLOUT;
  return sent;
}

long Connection::Read(char* into, std::size_t size, short& awaited) {
  if (ssl_) {
    ERR_clear_error();
    std::size_t got = 0;
    const int done = SSL_read_ex(ssl_, into, size, &got);
    if (done == 1) return static_cast<long>(got);
    const int error = SSL_get_error(ssl_, done);
    // The server's TLS closing message gives 0, as recv() does for a plain connection, so Ask()
    // handles both ends alike.
    if (error == SSL_ERROR_ZERO_RETURN) return 0;
    awaited = Awaited(error);
    return -1;
  }
  const ssize_t got = recv(socket_, into, size, 0);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) awaited = POLLIN;
  return got;
}

Reply::Fault Connection::Send(std::string_view request, Clock::time_point deadline) {
  while (fault_ == Reply::Fault::None && !request.empty()) {
    short awaited = 0;
    const long sent = Write(request, awaited);
    if (sent > 0) {
      // Dropped only after success: OpenSSL expects an unfinished write to be repeated with the
      // same bytes.
      request.remove_prefix(static_cast<std::size_t>(sent));
    } else if (awaited == 0) {
      Failed(Reply::Fault::CutOff);
    } else if (!Await(socket_, awaited, deadline)) {
      Failed(Reply::Fault::SendTimedOut);
    }
  }
  return fault_;
}

Reply::Fault Connection::AwaitTaken(Clock::time_point deadline) {
  constexpr auto kStep = std::chrono::milliseconds(1);
  int unsent = 0;
  // SIOCOUTQ counts bytes that the peer's TCP has not yet acknowledged. Reaching 0 means they
  // arrived there, not that the server's program has read them.
  while (fault_ == Reply::Fault::None && ioctl(socket_, SIOCOUTQ, &unsent) == 0 && unsent > 0) {
    // Sleeping does not go through Await(), so the cancel has to be checked here.
    if (cancelled || Clock::now() >= deadline) {
      Failed(Reply::Fault::SendTimedOut);
    } else {
      std::this_thread::sleep_for(kStep);
    }
  }
  return fault_;
}

Reply Connection::Ask(std::string_view request, Clock::time_point deadline) {
  if (Send(request, deadline) != Reply::Fault::None) return Reply{.fault = fault_};

  std::string bytes = std::move(received_);
  // A moved-from string has unspecified contents, so it is emptied explicitly.
  received_.clear();
  std::size_t headEnd = std::string::npos;
  std::optional<std::size_t> whole;  // The answer's length, once its head tells.
  const auto parsed = [&] {
    Reply reply = Parse(bytes, headEnd);
    // A garbled answer marks the connection as failed, so that Reusable() refuses it afterwards.
    if (!reply.answered()) fault_ = reply.fault;
    return reply;
  };
  char chunk[kReadBytes];
  for (;;) {
    if (headEnd == std::string::npos) {
      headEnd = bytes.find(kHeadEnd);
      if (headEnd != std::string::npos) {
        const std::string_view head = std::string_view(bytes).substr(0, headEnd);
        const auto length = ContentLength(head);
        // With a head of 80 bytes and a length of 20, the answer is 80 + 4 + 20 = 104 bytes.
        if (length) whole = headEnd + kHeadEnd.size() + *length;
        if (SameLetters(Field(head, "connection"), "close")) ended_ = true;
      }
    }
    // Checked before reading, since bytes left by the previous answer may already hold this one
    // whole. Of 110 bytes with a whole of 104, the last 6 go to received_.
    if (whole && bytes.size() >= *whole) {
      received_ = bytes.substr(*whole);
      bytes.resize(*whole);
      return parsed();
    }
    short awaited = 0;
    const long got = Read(chunk, sizeof chunk, awaited);
    if (got > 0) {
      bytes.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0) {
      ended_ = true;
      // Without a length the answer ends with the connection.
      if (headEnd != std::string::npos && !whole) return parsed();
      // The connection ended inside the head, or before the announced length was reached.
      return Failed(Reply::Fault::CutOff);
    } else if (awaited == 0) {
      return Failed(Reply::Fault::CutOff);
    } else if (!Await(socket_, awaited, deadline)) {
      return Failed(Reply::Fault::AnswerTimedOut);
    }
  }
}

Reply Exchange(const Route& route, std::string_view request, Clock::time_point deadline) {
  // One plain connection for one request; a single deadline spans connecting, sending and the
  // answer.
  Connection connection(route, nullptr, deadline);
  if (connection.fault() != Reply::Fault::None) return Reply{.fault = connection.fault()};
  return connection.Ask(request, deadline);
}

}  // namespace tovalin
