#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "backend/ServerMessages.h"

namespace tovalin {

// The backend's handlers, each for one method and one path. Several threads may answer at once.
class Routes {
 public:
  using Handler = std::function<void(const ServerRequest&, ServerResponse&)>;

  void Get(std::string path, Handler handler) { Add("GET", std::move(path), std::move(handler)); }
  void Post(std::string path, Handler handler) { Add("POST", std::move(path), std::move(handler)); }
  void Put(std::string path, Handler handler) { Add("PUT", std::move(path), std::move(handler)); }

  // The answer of the handler for the request's method and path, or 404 when there is none. A
  // handler that throws, or runs out of memory, answers 500, and the failure is logged.
  ServerResponse Answer(const ServerRequest& request) const;

 private:
  void Add(std::string method, std::string path, Handler handler);

  std::map<std::pair<std::string, std::string>, Handler> handlers_;
};

}  // namespace tovalin
