#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin {

struct HttpRequest {
  enum class Method { Get, Post, Put };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // Name and value.
  std::string body;
  std::string contentType;  // Sent only with a body.
  bool probe = false;       // A probe of the connection may use plain HTTP to any host.
};

// How a request ended. A connection error is any request that got no whole answer: no connection,
// a refused certificate, a time-out, a reply over the size limit or a cancelled request.
struct HttpResult {
  enum class Kind { Pending, ConnectionError, HttpError, Answer };

  Kind kind = Kind::Pending;
  int status = 0;    // The HTTP status, when an answer came.
  std::string text;  // The answer's body; for an error, the body or else the reason.
};

// A request under way. The client fills it in between two frames; whoever awaits it asks each
// frame.
class HttpCall {
 public:
  bool done() const { return result.kind != HttpResult::Kind::Pending; }

  HttpResult result;
};

// Requests over HTTP and HTTPS, begun at once and ended between two frames. Certificates are
// verified, and plain HTTP goes only to this machine.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Never blocks. A request that cannot be sent ends as a connection error at the next poll.
  virtual std::shared_ptr<const HttpCall> Send(HttpRequest request) = 0;

  // Url-encodes a form's fields in the order given.
  static std::string Form(const std::vector<std::pair<std::string, std::string>>& fields);
  // Escapes a text for a query string or a form.
  static std::string Escape(std::string_view text);
};

}  // namespace tovalin
