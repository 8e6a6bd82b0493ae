#include "backend/HttpServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <new>
#include <thread>

#include "base/Format.h"
#include "support/SlowClients.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Clock = std::chrono::steady_clock;

constexpr std::string_view kAfter = "GET /after HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

int Answers(const std::string& said) {
  int count = 0;
  for (std::size_t at = said.find("HTTP/1.1 "); at != std::string::npos;
       at = said.find("HTTP/1.1 ", at + 1)) {
    ++count;
  }
  return count;
}

// A server whose every answer tells what it was asked: the method, the path and the body's
// length. Asked for /full, it runs out of memory.
class HttpServerTest : public testing::Test {
 protected:
  HttpServerTest() { server.Start(0); }

  static ServerResponse Echo(const ServerRequest& request) {
    if (request.path == "/full") throw std::bad_alloc();
    ServerResponse response;
    response.Set(200, Format("{0} {1} {2}", request.method, request.path, request.body.size()),
                 "text/plain");
    return response;
  }

  HttpServer server{Echo, {}};
};

// Each is refused with one answer, and the connection then ends: the request behind it, which a
// server that lost its place in the stream would answer, never is.
TEST_F(HttpServerTest, ARefusedRequestEndsItsConnectionAndWhatFollowsIsNotRead) {
  const std::string post = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  std::string overlong;
  for (std::size_t sent = 0; sent <= (1 << 20); sent += 1 << 16)
    overlong += "10000\r\n" + std::string(1 << 16, 'x') + "\r\n";
  const struct {
    const char* name;
    std::string request;
    int status;
  } kCases[] = {
      {"a head over 16 KiB", post + "X-Pad: " + std::string(17 << 10, 'a') + "\r\n\r\n", 431},
      {"a length over 1 MiB", post + "Content-Length: 1048577\r\n\r\n", 413},
      {"a chunked body over 1 MiB", post + "Transfer-Encoding: chunked\r\n\r\n" + overlong, 413},
      {"a coding that is not chunked", post + "Transfer-Encoding: gzip\r\n\r\nGET /", 400},
      {"chunked after another coding", post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
       400},
      {"a length beside chunked",
       post + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
      {"two lengths", post + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nabcde", 400},
      {"a chunk of no size", post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"no request line", "HELLO\r\n\r\n", 400},
  };
  for (const auto& [name, request, status] : kCases) {
    SCOPED_TRACE(name);
    RawConnection connection(server.port());
    connection.Send(request + std::string(kAfter));
    const std::string said = connection.Receive(3);
    EXPECT_THAT(said, StartsWith(Format("HTTP/1.1 {0} ", status)));
    EXPECT_EQ(Answers(said), 1);
    EXPECT_TRUE(connection.closed());
  }
}

// However fast the bytes come, a head stops at 16 KiB and a body at 1 MiB.
TEST_F(HttpServerTest, AnEndlessHeadOrBodyIsRefusedAsItPassesItsLimit) {
  const struct {
    const char* name;
    std::string start;
    std::string piece;
    int status;
  } kCases[] = {
      {"a request line", "GET /", std::string(1 << 16, 'a'), 431},
      {"a header line", "GET / HTTP/1.1\r\nX-Pad: ", std::string(1 << 16, 'a'), 431},
      {"a chunked body", "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
       "10000\r\n" + std::string(1 << 16, 'x') + "\r\n", 413},
  };
  for (const auto& [name, start, piece, status] : kCases) {
    SCOPED_TRACE(name);
    RawConnection connection(server.port());
    connection.Send(start);
    EXPECT_THAT(connection.Flood(piece, 10), StartsWith(Format("HTTP/1.1 {0} ", status)));
    EXPECT_TRUE(connection.closed());
  }
}

std::string Form(std::size_t size) {
  std::string fields;
  while (fields.size() < size) fields += "a&";
  return Format(
      "POST /form HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\nContent-Length: {0}\r\n\r\n{1}",
      fields.size(), fields);
}

// Each is answered as it says, and the connection goes on to the request behind it. A request
// with neither a length nor a coding has no body, and is answered at once; a long form, which
// would take many times its size once split into its fields, is refused whole.
TEST_F(HttpServerTest, AnAnsweredRequestLeavesTheConnectionToTheNext) {
  const struct {
    const char* name;
    std::string request;
    std::string answer;
  } kCases[] = {
      {"no length and no coding", "POST /anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
       "POST /anonymous 0"},
      {"an answer that runs out of memory", "GET /full HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
       "HTTP/1.1 500 "},
      {"a short form", Form(1 << 10), "POST /form 1024"},
      {"a long form", Form(17 << 10), "HTTP/1.1 413 "},
  };
  for (const auto& [name, request, answer] : kCases) {
    SCOPED_TRACE(name);
    RawConnection connection(server.port());
    connection.Send(request +
                    "GET /after HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string said = connection.Receive(2);
    EXPECT_THAT(said, HasSubstr(answer));
    EXPECT_THAT(said, HasSubstr("GET /after 0"));
    EXPECT_EQ(Answers(said), 2);
  }
}

TEST_F(HttpServerTest, AClientThatAsksToGoOnWithItsBodyIsToldTo) {
  RawConnection connection(server.port());
  connection.Send(
      "PUT /record HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 5\r\n"
      "\r\n");
  EXPECT_EQ(connection.Receive(0.5), "HTTP/1.1 100 Continue\r\n\r\n");
  connection.Send("abcde");
  EXPECT_THAT(connection.Receive(0.5), HasSubstr("PUT /record 5"));
}

using HttpServerSlowTest = HttpServerTest;

// After 5 s of grace a body must have come at 8 KiB a second on average: one a little slower is
// cut off then, long before it would have ended, and one a little faster is answered.
TEST_F(HttpServerSlowTest, ABodyThatFallsBehindItsRateIsCutOffAtItsGrace) {
  constexpr int kLength = 60'000;
  const std::string head = Format(
      "PUT /record HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {0}\r\nConnection: close\r\n\r\n",
      kLength);
  RawConnection slow(server.port());
  RawConnection fast(server.port());
  slow.Send(head);
  fast.Send(head);
  const Clock::time_point start = Clock::now();
  std::string answered;
  int sentSlow = 0;
  int sentFast = 0;
  double slowClosedAfter = 0;
  while (Clock::now() - start < std::chrono::seconds(12) && (!slow.closed() || !fast.closed())) {
    constexpr int kTenthOfSlow = 800;   // 8,000 bytes a second.
    constexpr int kTenthOfFast = 1400;  // 14,000 bytes a second.
    if (!slow.closed() && sentSlow < kLength) {
      slow.Send(std::string(kTenthOfSlow, 's'));
      sentSlow += kTenthOfSlow;
      if (!slow.Receive(0.001).empty() || slow.closed()) {
        slowClosedAfter = std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
    if (!fast.closed() && sentFast < kLength) {
      fast.Send(std::string(std::min(kTenthOfFast, kLength - sentFast), 'f'));
      sentFast += kTenthOfFast;
    }
    if (sentFast >= kLength) answered += fast.Receive(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(slow.closed());
  EXPECT_GT(slowClosedAfter, 4.5);
  EXPECT_LT(slowClosedAfter, 7);
  EXPECT_LT(sentSlow, kLength);
  EXPECT_THAT(answered, HasSubstr("PUT /record 60000"));
}

// A body's time is earned by its own bytes: chunks' framing, however long, earns none.
TEST_F(HttpServerSlowTest, ChunksOfFramingAloneEarnABodyNoTime) {
  RawConnection connection(server.port());
  connection.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  const Clock::time_point start = Clock::now();
  connection.Flood("1;" + std::string(60'000, 'e') + "\r\nx\r\n", 2);
  connection.Receive(10);
  EXPECT_TRUE(connection.closed());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(8));
}

}  // namespace
}  // namespace tovalin
