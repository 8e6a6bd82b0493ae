#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpClient.h"

namespace tovalin {

class Component;

// One request to the game's backend under "/api1/main/", with the sign-in's token: sent at once, in
// one attempt, and awaited by a routine of `owner`, which hands the result, whatever it is, to
// `reply` on a later frame. A reply that cannot be read is logged and dropped. Answers the call,
// for a caller that must know when it has ended.
class BackendCall {
 public:
  using Reply = std::function<void(const HttpResult&)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kMain = "/api1/main/";
  static constexpr const char* kJson = "application/json";
  static constexpr const char* kForm = "application/x-www-form-urlencoded";

  static std::shared_ptr<const HttpCall> Send(Component& owner, HttpRequest::Method method,
                                              std::string path, std::string body,
                                              std::string contentType, Reply reply);
  static void SendForm(Component& owner, std::string path, const Form& form, Reply reply);

  // A connection error fails every request; an HTTP error only those that read the error text.
  static bool Failed(const HttpResult& result) {
    return result.kind == HttpResult::Kind::ConnectionError;
  }
  static bool FailedOrRefused(const HttpResult& result) {
    return result.kind != HttpResult::Kind::Answer;
  }
};

}  // namespace tovalin
