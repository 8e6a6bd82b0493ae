#include "backend/RequestReader.h"

#include <algorithm>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <optional>

namespace tovalin {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

// What a header field costs beside its text: its place in the list, which may be twice its size
// as the list grows, and the allocations of its two strings.
constexpr std::size_t kFieldCost = 2 * sizeof(ServerFields::value_type) + 32;
constexpr std::size_t kLeastBody = 4 << 10;  // The room a chunked body starts with.

// A target in absolute form, "http://user@host/path?query", leaves its scheme and authority
// aside, and its path may be empty; one in origin form, "/path?query", is kept; and "*" stands
// for itself. None otherwise.
std::optional<std::string_view> OriginOf(std::string_view target) {
  if (target.starts_with('/') || target == "*") return target;
  const std::size_t scheme = target.find("://");
  if (scheme == std::string_view::npos || scheme == 0) return std::nullopt;
  const bool plainScheme = std::ranges::all_of(target.substr(0, scheme), [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
  });
  if (!plainScheme) return std::nullopt;
  const std::size_t path = target.find_first_of("/?", scheme + 3);
  return path == std::string_view::npos ? "/" : target.substr(path);
}

}  // namespace

RequestReader::RequestReader(MemoryBudget::Share& held) : held_(held) {
  header_limit(kMaxHead);
  body_limit(kMaxBody);
}

void RequestReader::Refuse(int status, ErrorCode& error) {
  refusal_ = status;
  error = http::error::bad_value;
}

void RequestReader::on_request_impl(http::verb, std::string_view method, std::string_view target,
                                    int version, ErrorCode& error) {
  headBytes_ = method.size() + target.size() + std::string_view("  HTTP/1.1\r\n\r\n").size();
  // The target is kept as its path and its query.
  if (!held_.Grow(kFieldCost + method.size() + 2 * target.size())) return Refuse(503, error);
  request_.method = method;
  version_ = static_cast<unsigned>(version);
  const std::optional<std::string_view> origin = OriginOf(target);
  if (!origin) return Refuse(400, error);
  const std::string_view path = origin->substr(0, origin->find('?'));
  // An absolute target without a path, "http://host?query", asks for the root.
  request_.path = path.empty() ? "/" : DecodeUrl(path, false);
  if (path.size() < origin->size()) query_ = origin->substr(path.size() + 1);
}

void RequestReader::on_response_impl(int, std::string_view, int, ErrorCode& error) {
  error = http::error::bad_version;
}

void RequestReader::on_field_impl(http::field, std::string_view name, std::string_view value,
                                  ErrorCode& error) {
  headBytes_ += name.size() + value.size() + std::string_view(": \r\n").size();
  if (headBytes_ > kMaxHead) return Refuse(431, error);
  if (headDone_) return;  // A field of the trailer, which says nothing that is kept.
  if (!held_.Grow(kFieldCost + name.size() + value.size())) return Refuse(503, error);
  request_.headers.emplace_back(name, value);
}

void RequestReader::on_header_impl(ErrorCode& error) {
  headDone_ = true;
  const std::size_t codings = request_.HeaderCount("Transfer-Encoding");
  // Any coding but chunked would leave the body unread, to be taken for the next request; and
  // HTTP/1.0 has none.
  if (codings > 1 ||
      (codings == 1 &&
       (version_ < 11 || !beast::iequals(request_.Header("Transfer-Encoding"), "chunked")))) {
    return Refuse(400, error);
  }
  if (version_ >= 11 && request_.HeaderCount("Host") != 1) return Refuse(400, error);
  expectsContinue_ = version_ >= 11 && beast::iequals(request_.Header("Expect"), "100-continue");
  // A body of known length is held whole before any of it is read, so that one the budget cannot
  // hold is refused before its client sends it.
  if (const boost::optional<std::uint64_t> length = content_length(); length && *length > 0) {
    if (*length > kMaxBody) return Refuse(413, error);
    Reserve(static_cast<std::size_t>(*length), error);
  }
}

std::size_t RequestReader::on_body_impl(std::string_view piece, ErrorCode& error) {
  if (!Reserve(piece.size(), error)) return 0;
  request_.body.append(piece);
  return piece.size();
}

std::size_t RequestReader::on_chunk_body_impl(std::uint64_t, std::string_view piece,
                                              ErrorCode& error) {
  return on_body_impl(piece, error);
}

bool RequestReader::Reserve(std::size_t more, ErrorCode& error) {
  std::string& body = request_.body;
  const std::size_t needed = body.size() + more;
  if (needed <= body.capacity()) return true;
  // The new room is made apart and the body moved in, so that its size is the one charged.
  const std::size_t room = std::min(kMaxBody, std::max({needed, 2 * body.capacity(), kLeastBody}));
  if (!held_.Grow(room + 1, MemoryBudget::Size::Large)) {
    Refuse(503, error);
    return false;
  }
  std::string grown;
  grown.reserve(room);
  grown.append(body);
  const std::size_t freed = body.capacity() > 15 ? body.capacity() + 1 : 0;
  body.swap(grown);
  grown = std::string();
  held_.Shrink(freed);
  return true;
}

}  // namespace tovalin
