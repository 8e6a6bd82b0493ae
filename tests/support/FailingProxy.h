#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tovalin {

// Stands between the game and a real backend on this machine, passing every request on as it came,
// but failing those it is told to as an overloaded, broken or distant backend does. Requests are
// named by their path, without the query, such as "/api1/main/loadGameData".
class FailingProxy {
 public:
  enum class Fault {
    Busy,      // 503 with Retry-After; the backend never hears of it.
    Broken,    // 500, likewise.
    Full,      // 507, likewise.
    Refused,   // 401, as for a token that no longer signs in.
    CutAfter,  // The backend acts on it, and the connection is cut before the answer's body.
    Held,      // Waits on the way until `Release`, and then goes on to the backend.
  };

  explicit FailingProxy(int backendPort);
  ~FailingProxy();  // Lets every held request go, then stops.
  FailingProxy(const FailingProxy&) = delete;
  FailingProxy& operator=(const FailingProxy&) = delete;

  std::string url() const;

  // The next `times` requests of `path` fail so, one after the other.
  void Fail(const std::string& path, Fault fault, int times = 1);
  // Lets the requests held so far go on.
  void Release();

  // How many requests of `path` reached the proxy, failed or not.
  int Arrived(const std::string& path) const;

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  void Forward(const httplib::Request& request, httplib::Response& response) const;

  int backendPort_;
  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  int releases_ = 0;
  bool stopping_ = false;
  std::map<std::string, std::deque<Fault>> faults_;
  std::map<std::string, int> arrived_;
};

}  // namespace tovalin
