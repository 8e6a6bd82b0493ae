#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin {

using ServerFields = std::vector<std::pair<std::string, std::string>>;

// A request as the routes see it: whole, and within the server's limits.
struct ServerRequest {
  std::string method;    // As it was sent, such as "POST".
  std::string path;      // Percent-decoded, without the query.
  ServerFields headers;  // In the order sent.
  // The query's fields and, for a url-encoded form, the body's, decoded and in the order sent.
  ServerFields params;
  std::string body;

  // Header names are matched whatever their case. An absent header or field reads as "".
  std::size_t HeaderCount(std::string_view name) const;
  std::string_view Header(std::string_view name) const;
  std::size_t ParamCount(std::string_view name) const;
  std::string_view Param(std::string_view name) const;
};

struct ServerResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  ServerFields headers;  // Beside the type and the length.

  void Set(int code, std::string text, std::string type) {
    status = code;
    body = std::move(text);
    contentType = std::move(type);
  }
};

// Percent-decodes `text`, where "+" stands for a space in a query or a form. A "%" that two hex
// digits do not follow stays as it is.
std::string DecodeUrl(std::string_view text, bool plusIsSpace);

// Appends the fields of a query or a url-encoded form, "a=1&b=2", decoded. A field without a name
// is passed over.
void AddFormFields(std::string_view text, ServerFields& fields);

}  // namespace tovalin
