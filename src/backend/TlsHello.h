#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>

#include "backend/Admission.h"
#include "backend/MemoryBudget.h"

namespace tovalin {

struct Serving;

// Serves one client's connection over TLS, from the moment it was accepted, until it ends. `held`
// already holds what a connection costs while it waits. The TLS stream is made once the client's
// hello has come whole, and only while a handshake may begin; otherwise the connection ends.
void ServeTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
              Admission::Slot slot, MemoryBudget::Share held, const Serving& serving,
              std::chrono::steady_clock::time_point opened);

}  // namespace tovalin
