#include "desktop/CurlHttpClient.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "backend/BackendServer.h"
#include "base/Json.h"
#include "support/Certificates.h"
#include "support/TempFolder.h"

namespace tovalin {
namespace {

using Kind = HttpResult::Kind;
using Method = HttpRequest::Method;
using testing::HasSubstr;

// Polls until the call has ended, for at most ten seconds.
HttpResult Await(CurlHttpClient& client, const std::shared_ptr<const HttpCall>& call) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!call->done() && std::chrono::steady_clock::now() < end) client.Settle(0.1);
  return call->result;
}

// A port of this machine that accepts connections and never says a word.
class SilentServer {
 public:
  SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket_, 8) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("no silent server");
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(socket_); }

  std::string Url(std::string_view path = "/probe") const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  int socket() const { return socket_; }

 private:
  int socket_;
  int port_ = 0;
};

// A server of this machine that answers the first request it reads, on a connection that it keeps
// open, and then reads every other request whole and drops its connection without a word: a backend
// that acted on a request and lost the connection before it could say so. It counts the requests.
class DroppingServer {
 public:
  DroppingServer() : thread_([this] { Serve(); }) {}
  ~DroppingServer() {
    stop_ = true;
    thread_.join();
  }

  std::string Url(std::string_view path) const { return silent_.Url(path); }
  int requests() const { return requests_; }

 private:
  void Serve() {
    std::vector<int> open;
    std::vector<std::string> buffers;
    while (!stop_) {
      std::vector<pollfd> waiting = {{silent_.socket(), POLLIN, 0}};
      for (int socket : open) waiting.push_back({socket, POLLIN, 0});
      if (poll(waiting.data(), waiting.size(), 20) <= 0) continue;
      if (waiting[0].revents & POLLIN) {
        open.push_back(accept(silent_.socket(), nullptr, nullptr));
        buffers.emplace_back();
      }
      for (std::size_t i = 1; i < waiting.size(); ++i) {
        if (!waiting[i].revents) continue;
        char bytes[4096];
        const ssize_t got = recv(open[i - 1], bytes, sizeof bytes, 0);
        if (got > 0) buffers[i - 1].append(bytes, got);
        if (got > 0 && !Whole(buffers[i - 1])) continue;
        if (got > 0 && ++requests_ == 1) {
          buffers[i - 1].clear();
          const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
          send(open[i - 1], answer.data(), answer.size(), MSG_NOSIGNAL);
          continue;
        }
        close(open[i - 1]);
        open[i - 1] = -1;
      }
      for (std::size_t i = open.size(); i-- > 0;) {
        if (open[i] >= 0) continue;
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        buffers.erase(buffers.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    for (int socket : open) close(socket);
  }

  // Whether `bytes` hold a request's headers and all the body that they announce.
  static bool Whole(const std::string& bytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::size_t length = 0;
    if (const std::size_t at = bytes.find("Content-Length: "); at < end) {
      length = std::stoul(bytes.substr(at + 16));
    }
    return bytes.size() >= end + 4 + length;
  }

  SilentServer silent_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

class CurlHttpClientTest : public testing::Test {
 protected:
  CurlHttpClientTest() { backend.Start(); }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(backend.port()) + std::string(path);
  }

  // A new account's uid and token.
  std::pair<std::string, std::string> SignIn() {
    const HttpResult& result =
        Await(client, client.Send({.method = Method::Post, .url = Url("/auth1/anonymous")}));
    const Json account = Json::Parse(result.text).value_or(Json());
    return {*account.Find("uid")->As<std::string>(), *account.Find("token")->As<std::string>()};
  }

  TempFolder folder;
  BackendServer backend{{.database = folder.File("backend.sqlite")}};
  CurlHttpClient client{{.connectSeconds = 2, .totalSeconds = 5}};
};

TEST_F(CurlHttpClientTest, FormsAndJsonReachTheBackendAndItsAnswersComeBack) {
  const auto [uid, token] = SignIn();
  const std::vector<std::pair<std::string, std::string>> bearer = {
      {"Authorization", "Bearer " + token}};

  const std::string record = R"({"uid":")" + uid + R"(","coin":12,"item":null})";
  const HttpResult& saved = Await(client, client.Send({.method = Method::Post,
                                                       .url = Url("/api1/main/newUserInvenCreate"),
                                                       .headers = bearer,
                                                       .body = record,
                                                       .contentType = "application/json"}));
  EXPECT_EQ(saved.kind, Kind::Answer) << saved.text;

  const std::string odd = "a b&c=d/é";
  const HttpResult& echoed =
      Await(client, client.Send({.method = Method::Post,
                                 .url = Url("/api1/main/chatpost"),
                                 .headers = bearer,
                                 .body = HttpClient::Form({{"test", odd}})}));
  EXPECT_EQ(echoed.kind, Kind::Answer);
  EXPECT_EQ(echoed.text, odd);
  const HttpResult& queried =
      Await(client, client.Send({.url = Url("/api1/main/chat?test=" + HttpClient::Escape(odd)),
                                 .headers = bearer}));
  EXPECT_EQ(queried.text, odd);

  const HttpResult& put = Await(client, client.Send({.method = Method::Put,
                                                     .url = Url("/api1/main/saveGameData"),
                                                     .headers = bearer,
                                                     .body = "{not json",
                                                     .contentType = "application/json"}));
  EXPECT_EQ(put.kind, Kind::HttpError);
  EXPECT_EQ(put.status, 400);

  const HttpResult& stranger =
      Await(client, client.Send({.method = Method::Post,
                                 .url = Url("/api1/main/bannedUser"),
                                 .body = HttpClient::Form({{"uid", uid}})}));
  EXPECT_EQ(stranger.kind, Kind::HttpError);
  EXPECT_EQ(stranger.status, 401);
  EXPECT_FALSE(stranger.text.empty());
}

TEST_F(CurlHttpClientTest, AReplyOverTheLimitIsRefused) {
  const std::string token = SignIn().second;
  CurlHttpClient small({.maxReplyBytes = 64});
  const auto ask = [&](std::size_t length) {
    return Await(small, small.Send({.url = Url("/api1/main/chat?test=" + std::string(length, 'x')),
                                    .headers = {{"Authorization", "Bearer " + token}}}));
  };
  EXPECT_EQ(ask(64).kind, Kind::Answer);
  const HttpResult refused = ask(65);
  EXPECT_EQ(refused.kind, Kind::ConnectionError);
  EXPECT_THAT(refused.text, HasSubstr("too large"));
}

TEST(CurlHttpClientSlowTest, ASilentServerTimesOut) {
  const SilentServer silent;
  CurlHttpClient client({.connectSeconds = 1, .totalSeconds = 0.5});
  const auto start = std::chrono::steady_clock::now();
  const auto call = client.Send({.url = silent.Url()});
  client.Settle(0.1);
  EXPECT_FALSE(call->done()) << "a frame waits for no request longer than it is told";
  EXPECT_EQ(Await(client, call).kind, Kind::ConnectionError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

  // A request that nobody awaits any more is dropped.
  client.Send({.url = silent.Url()});
  client.Poll();
  EXPECT_EQ(client.underWay(), 0u);
}

// A request is never sent again by itself, even when it went out on a kept connection that turned
// out to be dead: the backend may have acted on it, and a coupon would be redeemed twice and given
// once.
TEST(HttpClientTest, ARequestIsSentOnceWhenItsConnectionDropsWithoutAnAnswer) {
  const std::pair<Method, const char*> kMethods[] = {
      {Method::Get, "GET"}, {Method::Post, "POST"}, {Method::Put, "PUT"}};
  for (const auto& [method, name] : kMethods) {
    SCOPED_TRACE(name);
    const DroppingServer server;
    CurlHttpClient client({.connectSeconds = 2, .totalSeconds = 5});
    EXPECT_EQ(Await(client, client.Send({.url = server.Url("/probe")})).kind, Kind::Answer);
    const HttpResult dropped = Await(
        client, client.Send({.method = method,
                             .url = server.Url("/api1/main/useCoupon"),
                             .body = HttpClient::Form({{"uid", "u"}, {"tid", "CATS00000001"}})}));
    EXPECT_EQ(dropped.kind, Kind::ConnectionError);
    EXPECT_EQ(server.requests(), 2) << "the probe, and the request once";
  }
}

TEST(HttpClientTest, AddressesThatTokensMustNotTravelToAreRefused) {
  CurlHttpClient client;
  for (const char* url :
       {"http://192.0.2.1/probe", "ftp://127.0.0.1/", "file:///etc/hosts", "no address", ""}) {
    const auto call = client.Send({.url = url});
    client.Poll();
    EXPECT_EQ(call->result.kind, Kind::ConnectionError) << url;
  }
}

TEST(HttpClientTest, HttpsNeedsACertificateThatIsTrusted) {
  const TempFolder folder;
  const std::string certificate = folder.File("backend.pem");
  const std::string key = folder.File("backend.key");
  WriteCertificate(certificate, key);
  BackendServer backend(
      {.database = folder.File("backend.sqlite"), .tls = TlsFiles{certificate, key}});
  backend.Start();
  const std::string url = "https://127.0.0.1:" + std::to_string(backend.port()) + "/probe";

  CurlHttpClient trusting({.certificateAuthorities = certificate});
  const HttpResult& answer = Await(trusting, trusting.Send({.url = url}));
  EXPECT_EQ(answer.kind, Kind::Answer);
  EXPECT_EQ(answer.text, "ok\n");

  CurlHttpClient wary;
  EXPECT_EQ(Await(wary, wary.Send({.url = url})).kind, Kind::ConnectionError);
}

TEST(HttpClientTest, FormsEscapeEverythingButThePlainCharacters) {
  EXPECT_EQ(HttpClient::Form({{"uid", "a+b c"}, {"t&d", "é=~"}}), "uid=a%2Bb%20c&t%26d=%C3%A9%3D~");
}

}  // namespace
}  // namespace tovalin
