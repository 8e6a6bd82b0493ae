#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "backend/Admission.h"
#include "backend/HttpServer.h"
#include "backend/MemoryBudget.h"
#include "backend/WorkQueue.h"

namespace tovalin {

// What every connection of one server shares.
struct Serving {
  const HttpServer::Answer& answer;
  WorkQueue& workers;
  MemoryBudget& budget;
  Admission& admission;
  // Paths whose answers wait for nothing, and so are worked out at once, beside any queue.
  const std::set<std::string, std::less<>>& immediate;
  bool logRequests;
};

// Serves one client's connection, from the moment it was accepted, until it ends. `held` already
// holds what a connection costs while it waits.
void ServePlain(boost::asio::ip::tcp::socket socket, Admission::Slot slot, MemoryBudget::Share held,
                const Serving& serving, std::chrono::steady_clock::time_point opened);
// Likewise over TLS, once the client's hello has come whole: `hello` is what the client sent
// before the stream was made, which `held` holds beside the stream, and `handshake` is the place
// of the handshake that then begins.
void ServeTlsStream(boost::beast::ssl_stream<boost::asio::ip::tcp::socket> stream,
                    Admission::Slot slot, MemoryBudget::Share held, Admission::Slot handshake,
                    std::vector<char> hello, const Serving& serving,
                    std::chrono::steady_clock::time_point opened);

// A request's line and headers, and over TLS the handshake before them, are due within this of
// the connection, or on a kept connection of the request's first byte.
inline constexpr auto kHeadTime = std::chrono::seconds(5);

// What a connection costs the budget while it waits for its client to say something: what serves
// it, what the event loop holds for it and a refusal's short answer. Then the TLS stream beside
// it, once that has begun.
inline constexpr std::size_t kWaitingCost = 3 << 10;
inline constexpr std::size_t kTlsCost = 96 << 10;

}  // namespace tovalin
