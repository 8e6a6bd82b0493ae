/*
 * Ties the store, the routes and the HTTP server into one object that exists only while the
 * backend runs, so a null `running_` means stopped. `Start` builds it afresh from the kept
 * options, and requests then go from the server through the routes to the store.
 */
#include "backend/BackendServer.h"

#include "backend/Api.h"
#include "backend/Routes.h"
#include "backend/Store.h"

namespace tovalin {

// The server goes first, so that no answer is under way when the routes and the store go.
struct BackendServer::Running {
  explicit Running(const Options& options)
      : store(options.database),
        http([this](const ServerRequest& request) { return routes.Answer(request); },
             {.tls = options.tls,
              .logRequests = options.logRequests,
              .memoryBudget = options.memoryBudget,
              .immediate = {std::string(kProbePath)}}) {
    AddRoutes(routes, store);
  }

  Store store;
  Routes routes;
  HttpServer http;
};

BackendServer::BackendServer(Options options) : options_(std::move(options)) {}

BackendServer::~BackendServer() { Stop(); }

void BackendServer::Start(int port) {
  if (running_) return;
  // Held locally until the port is open: if either step throws, `running_` stays null and `Start`
  // can be called again.
  auto running = std::make_unique<Running>(options_);
  running->http.Start(port);
  running_ = std::move(running);
}

int BackendServer::port() const { return running_ ? running_->http.port() : 0; }

void BackendServer::Stop() {
  if (!running_) return;
  running_->http.Stop();
  running_.reset();
}

}  // namespace tovalin
