/*
 * Runs an HTTP server on a thread of its own that counts each request by path, takes the next
 * fault queued for that path, and then answers with an error or forwards the request and copies
 * the backend's answer. One mutex guards the counts, queues and release number that handlers share
 * with the test. It is not held while forwarding, so a slow backend does not block other requests.
 */
#include "support/FailingProxy.h"

#include <httplib.h>

#include <optional>

namespace tovalin {
namespace {

// What a fault answers in the backend's place, if it answers.
std::optional<int> StatusOf(FailingProxy::Fault fault) {
  using Fault = FailingProxy::Fault;
  switch (fault) {
    case Fault::Busy:
      return 503;
    case Fault::Broken:
      return 500;
    case Fault::Full:
      return 507;
    case Fault::Refused:
      return 401;
    case Fault::CutAfter:
    case Fault::Held:
      break;
  }
  // No status means that the request still goes to the backend.
  return std::nullopt;
}

}  // namespace

FailingProxy::FailingProxy(int backendPort)
    : backendPort_(backendPort), server_(std::make_unique<httplib::Server>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  server_->Put(".*", handle);
  // The port is bound before the thread starts, so `url` is right as soon as the constructor
  // returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  listener_ = std::thread([this] { server_->listen_after_bind(); });
}

FailingProxy::~FailingProxy() {
  {
    // Set under the mutex so that a handler about to wait cannot miss it. Held handlers must be
    // woken before the join, which would otherwise wait for them.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  listener_.join();
}

std::string FailingProxy::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FailingProxy::Fail(const std::string& path, Fault fault, int times) {
  const std::lock_guard lock(mutex_);
  // Queued behind earlier faults: Busy twice and then Broken gives 503, 503, 500, and after that
  // requests pass.
  for (int i = 0; i < times; ++i) faults_[path].push_back(fault);
}

void FailingProxy::Release() {
  {
    const std::lock_guard lock(mutex_);
    ++releases_;
  }
  released_.notify_all();
}

int FailingProxy::Arrived(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto found = arrived_.find(path);
  return found == arrived_.end() ? 0 : found->second;
}

void FailingProxy::Handle(const httplib::Request& request, httplib::Response& response) {
  std::optional<Fault> fault;
  {
    std::unique_lock lock(mutex_);
    ++arrived_[request.path];
    if (auto& queued = faults_[request.path]; !queued.empty()) {
      fault = queued.front();
      queued.pop_front();
    }
    if (fault == Fault::Held) {
      // The ticket is the number of releases so far. A request held after the second waits for the
      // third, so a release never lets through one that comes later. Waiting gives up the mutex,
      // so others can still arrive.
      const int ticket = releases_;
      released_.wait(lock, [&] { return releases_ > ticket || stopping_; });
    }
  }
  if (const std::optional<int> status = fault ? StatusOf(*fault) : std::nullopt) {
    response.status = *status;
    if (*fault == Fault::Busy) response.set_header("Retry-After", "1");
    response.set_content("failed on purpose", "text/plain");
    return;
  }
  Forward(request, response);
  if (fault == Fault::CutAfter) {
    // The head goes out promising a body that never comes.
    const std::size_t promised = response.body.size() + 1;
    const std::string type = response.get_header_value("Content-Type");
    // A body of 200 bytes is announced as 201, so even an empty one promises something. The
    // provider fails at its first call, before any byte of it is sent.
    response.body.clear();
    response.set_content_provider(
        promised, type, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
  }
}

void FailingProxy::Forward(const httplib::Request& request, httplib::Response& response) const {
  httplib::Client backend("127.0.0.1", backendPort_);
  httplib::Headers headers;
  // Of the request's own headers just this one and the content type are passed on. The target
  // keeps the query, which the path used for faults leaves out.
  if (request.has_header("Authorization")) {
    headers.emplace("Authorization", request.get_header_value("Authorization"));
  }
  const std::string type = request.get_header_value("Content-Type");
  httplib::Result answer = request.method == "GET" ? backend.Get(request.target, headers)
                           : request.method == "PUT"
                               ? backend.Put(request.target, headers, request.body, type)
                               : backend.Post(request.target, headers, request.body, type);
  // The backend gave no answer at all, as when nothing listens on its port.
  if (!answer) {
    response.status = 502;
    return;
  }
  response.status = answer->status;
  response.set_content(answer->body, answer->get_header_value("Content-Type"));
}

}  // namespace tovalin
