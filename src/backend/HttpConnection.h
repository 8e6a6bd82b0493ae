#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <set>
#include <string>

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
// holds what a connection costs while it waits. Over TLS, the stream is made once the client has
// sent something, and only while a handshake may begin; otherwise the connection ends.
void ServePlain(boost::asio::ip::tcp::socket socket, Admission::Slot slot, MemoryBudget::Share held,
                const Serving& serving, std::chrono::steady_clock::time_point opened);
void ServeTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
              Admission::Slot slot, MemoryBudget::Share held, const Serving& serving,
              std::chrono::steady_clock::time_point opened);

// What a connection costs the budget while it waits for its client to say something: what serves
// it, what the event loop holds for it and a refusal's short answer. Then the TLS stream beside
// it, once that has begun.
inline constexpr std::size_t kWaitingCost = 3 << 10;
inline constexpr std::size_t kTlsCost = 96 << 10;

}  // namespace tovalin
