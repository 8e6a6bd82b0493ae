/*
 * Looks handlers up by method and exact decoded path and runs the one that matches. Answer only
 * reads the map, so adding handlers has to be finished before several threads answer.
 */
#include "backend/Routes.h"

#include <exception>

#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {
namespace {

constexpr const char* kPlain = "text/plain; charset=utf-8";

}  // namespace

void Routes::Add(std::string method, std::string path, Handler handler) {
  handlers_.insert_or_assign({std::move(method), std::move(path)}, std::move(handler));
}

ServerResponse Routes::Answer(const ServerRequest& request) const {
  ServerResponse response;
  const auto found = handlers_.find({request.method, request.path});
  if (found == handlers_.end()) {
    response.Set(404, "no such request\n", kPlain);
    return response;
  }
  try {
    found->second(request, response);
  } catch (const std::exception& failure) {
    WriteLog(LogLevel::Error,
             Format("{0} {1} failed: {2}", request.method, request.path, failure.what()));
    // Drops whatever the handler set before it threw, so none of it goes out with the 500.
    response = ServerResponse();
    response.Set(500, "the backend failed\n", kPlain);
  }
  return response;
}

}  // namespace tovalin
