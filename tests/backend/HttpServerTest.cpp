#include "backend/HttpServer.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "backend/HttpConnection.h"
#include "base/Format.h"
#include "support/SlowClients.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxBody = 1 << 20;

constexpr std::string_view kAfter = "GET /after HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

int Answers(const std::string& said) {
  int count = 0;
  for (std::size_t at = said.find("HTTP/1."); at != std::string::npos;
       at = said.find("HTTP/1.", at + 1)) {
    ++count;
  }
  return count;
}

// The status of the first answer.
std::string StatusIn(const std::string& said) { return said.size() > 12 ? said.substr(9, 3) : ""; }

// A server whose every answer tells what it was asked: the method, the path, the body's length,
// and whether it was signed in. Asked for /full, it runs out of memory.
class HttpServerTest : public testing::Test {
 protected:
  HttpServerTest() { server.Start(0); }

  static ServerResponse Echo(const ServerRequest& request) {
    if (request.path == "/full") throw std::bad_alloc();
    ServerResponse response;
    response.Set(200,
                 Format("{0} {1} {2}{3}\n", request.method, request.path, request.body.size(),
                        request.HeaderCount("Authorization") > 0 ? " signed" : ""),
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
      {"a trailer past the head's limit",
       post + "Transfer-Encoding: chunked\r\n\r\n0\r\nX-Pad: " + std::string(10 << 10, 'a') +
           "\r\nX-Pad: " + std::string(10 << 10, 'a') + "\r\n\r\n",
       431},
      {"no request line", "HELLO\r\n\r\n", 400},
      {"no Host", "GET /echo HTTP/1.1\r\n\r\n", 400},
      {"two Hosts", "GET /echo HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"a coding in HTTP/1.0",
       "POST /echo HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 400},
      {"a target in authority form", "GET 127.0.0.1:80 HTTP/1.1\r\nHost: a\r\n\r\n", 400},
  };
  for (const auto& [name, request, status] : kCases) {
    SCOPED_TRACE(name);
    RawConnection connection(server.port());
    connection.Send(request + std::string(kAfter));
    const std::string said = connection.Receive(3);
    EXPECT_EQ(StatusIn(said), std::to_string(status)) << said;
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
      {"a trailer, which is dropped",
       "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
       "3\r\nabc\r\n0\r\nAuthorization: Bearer trailing\r\n\r\n",
       "POST /echo 3\n"},
      {"a target in absolute form",
       "GET http://user:secret@127.0.0.1/echo?a=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
       "GET /echo 0"},
      {"an absolute target without a path",
       "GET http://127.0.0.1?a=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "GET / 0"},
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

// The budget charges each connection as it comes for what it then holds: a connection that waits
// for its client's first byte takes no more of the heap, the event loop's part of it included.
TEST_F(HttpServerTest, AWaitingConnectionTakesNoMoreThanItsCharge) {
  constexpr std::size_t kWaiting = 1000;
  std::vector<std::unique_ptr<RawConnection>> waiting;
  waiting.reserve(kWaiting);
  const std::size_t before = mallinfo2().uordblks;
  for (std::size_t i = 0; i < kWaiting; ++i) {
    waiting.push_back(std::make_unique<RawConnection>(server.port()));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // For the server to take them.
  const std::size_t after = mallinfo2().uordblks;
  EXPECT_LE((after - before) / kWaiting, kWaitingCost);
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

// A body's time is earned by its own bytes: chunks' framing, however long, earns none. Each chunk
// here brings one byte of the body in 16 KB of framing, which would earn it two seconds, and the
// body is cut off at its grace all the same, though it never stops.
TEST_F(HttpServerSlowTest, ChunksOfFramingAloneEarnABodyNoTime) {
  RawConnection connection(server.port());
  connection.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = "1;" + std::string(16'000, 'e') + "\r\nx\r\n";
  const Clock::time_point start = Clock::now();
  std::string said;
  while (!connection.closed() && Clock::now() - start < std::chrono::seconds(10)) {
    connection.Send(chunk);
    said += connection.Receive(0.05);
  }
  const double cutAfter = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_EQ(said, "") << "cut off, not refused";
  EXPECT_GT(cutAfter, 4.5);
  EXPECT_LT(cutAfter, 8);
}

// A server that may hold 16 MiB for its clients, beside its workers' share. Its /big answers
// 1 MiB; its /wait waits for the gate to open; it counts the requests but the probes that it
// works out.
class HttpServerBudgetTest : public testing::Test {
 public:
  ~HttpServerBudgetTest() override { Open(); }

 protected:
  static constexpr std::size_t kBig = 1 << 20;

  HttpServerBudgetTest() { server.Start(0); }

  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

  ServerResponse Answer(const ServerRequest& request) {
    if (request.path != "/probe") ++worked;
    if (request.path == "/wait") {
      std::unique_lock lock(mutex_);
      opened_.wait(lock, [this] { return open_; });
    }
    ServerResponse response;
    response.Set(200, request.path == "/big" ? std::string(kBig, 'b') : "done\n", "text/plain");
    return response;
  }

  // Until `done` holds, or two seconds have passed.
  static bool Within2s(const std::function<bool()>& done) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
    while (!done() && Clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
  }

  std::string Ask(const std::string& path) {
    RawConnection connection(server.port());
    connection.Send(
        Format("GET {0} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", path));
    return connection.Receive(2);
  }

  std::atomic<int> worked = 0;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  HttpServer server{
      [this](const ServerRequest& request) { return Answer(request); },
      {.memoryBudget = HttpServer::kWorkersShare + (16 << 20), .immediate = {"/probe"}}};
};

// Bodies of 1 MiB, of which the budget holds some: those beyond are refused as soon as their
// heads come, before their bodies, and told when to ask again. Meanwhile a probe gets through,
// and once the bodies have gone a body as large is taken.
TEST_F(HttpServerBudgetTest, WhatTheBudgetCannotHoldIsRefusedAtOnce) {
  const std::string head =
      Format("PUT /record HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {0}\r\n\r\n", kMaxBody);
  std::vector<std::unique_ptr<RawConnection>> senders;
  for (int i = 0; i < 24; ++i) {
    senders.push_back(std::make_unique<RawConnection>(server.port()));
    senders.back()->Send(head);
  }
  int refused = 0;
  for (const auto& sender : senders) {
    const std::string said = sender->Receive(0.3);
    if (StatusIn(said) == "503") {
      EXPECT_THAT(said, HasSubstr("Retry-After: "));
      ++refused;
    }
  }
  EXPECT_GE(refused, 8);
  EXPECT_LT(refused, 24);
  EXPECT_THAT(Ask("/probe"), StartsWith("HTTP/1.1 200 "));

  senders.clear();
  EXPECT_TRUE(Within2s([&] {
    RawConnection sender(server.port());
    sender.Send(head + std::string(kMaxBody, 'x'));
    return StatusIn(sender.Receive(1)) == "200";
  }));
}

// Four requests hold the workers, and the queue behind them fills until one more is refused;
// the probe never waits behind them. Those whose clients leave meanwhile are never worked out.
TEST_F(HttpServerBudgetTest, TheQueueIsBoundedAndWorkWhoseClientLeftIsDropped) {
  const auto wait = [&] {
    auto connection = std::make_unique<RawConnection>(server.port());
    connection->Send("GET /wait HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    return connection;
  };
  std::vector<std::unique_ptr<RawConnection>> working;
  working.reserve(4);
  for (int i = 0; i < 4; ++i) working.push_back(wait());
  ASSERT_TRUE(Within2s([&] { return worked == 4; }));

  std::vector<std::unique_ptr<RawConnection>> queued;
  std::string refusal;
  while (queued.size() < 1000 && refusal.empty()) {
    queued.push_back(wait());
    refusal = queued.back()->Receive(0.02);
  }
  EXPECT_THAT(refusal, StartsWith("HTTP/1.1 503 "));
  EXPECT_LT(queued.size(), 1000U);
  const auto start = Clock::now();
  EXPECT_THAT(Ask("/probe"), StartsWith("HTTP/1.1 200 "));
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));

  const std::size_t staying = 5;
  queued.resize(staying);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Open();
  for (const auto& connection : queued) EXPECT_THAT(connection->Receive(2), HasSubstr("done"));
  EXPECT_EQ(worked, 4 + staying);
}

using HttpServerBudgetSlowTest = HttpServerBudgetTest;

// While the workers are held, a request that has waited 10 s for one is answered 503 then, and
// never worked out.
TEST_F(HttpServerBudgetSlowTest, ARequestThatWaitsTooLongForAWorkerIsRefusedInTime) {
  std::vector<std::unique_ptr<RawConnection>> working;
  for (int i = 0; i < 4; ++i) {
    working.push_back(std::make_unique<RawConnection>(server.port()));
    working.back()->Send("GET /wait HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  }
  ASSERT_TRUE(Within2s([&] { return worked == 4; }));
  RawConnection queued(server.port());
  queued.Send("GET /queued HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  const Clock::time_point start = Clock::now();
  EXPECT_THAT(queued.Receive(15), StartsWith("HTTP/1.1 503 "));
  const double refusedAfter = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_GT(refusedAfter, 9.5);
  EXPECT_LT(refusedAfter, 12);
  Open();
  for (const auto& connection : working) EXPECT_THAT(connection->Receive(2), HasSubstr("done"));
  EXPECT_EQ(worked, 4);
}

// However long the rest would be allowed, a body that stops, or an answer that its client stops
// reading, is cut off once no byte has moved for 5 s.
TEST_F(HttpServerBudgetSlowTest, ABodyOrAnAnswerThatStopsIsCutOff) {
  RawConnection body(server.port());
  body.Send(Format("PUT /record HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {0}\r\n\r\n{1}",
                   kMaxBody, std::string(kMaxBody - 1, 'x')));
  RawConnection answer(server.port(), /*receiveBuffer=*/4 << 10);
  answer.Send("GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  std::this_thread::sleep_for(std::chrono::seconds(7));
  EXPECT_EQ(body.Receive(1), "");
  EXPECT_TRUE(body.closed());
  const std::string read = answer.Receive(1);
  EXPECT_THAT(read, StartsWith("HTTP/1.1 200 "));
  EXPECT_LT(read.size(), kBig);
  EXPECT_TRUE(answer.closed());
}

}  // namespace
}  // namespace tovalin
