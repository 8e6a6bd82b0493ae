#pragma once

#include <boost/beast/http/basic_parser.hpp>
#include <cstddef>
#include <string>
#include <string_view>

#include "backend/MemoryBudget.h"
#include "backend/ServerMessages.h"

namespace tovalin {

// The largest request that is read: its head, and a body far above any player's cloud record.
inline constexpr std::size_t kMaxHead = 16 << 10;
inline constexpr std::size_t kMaxBody = 1 << 20;

// Reads one request, as HTTP/1.1 writes it, into the form that the routes take, and holds its
// body against the budget as it comes. Beside the parser's own checks it refuses, with the status
// that `refusal` then gives: a head, with the fields of a chunked body's trailer, over kMaxHead
// (431); a body over kMaxBody (413) or over what the budget can hold (503); an HTTP/1.1 request
// without one Host; a Transfer-Encoding in HTTP/1.0, or any but a lone "chunked"; a target in
// neither origin nor absolute form (400). The trailer's fields are counted and dropped.
class RequestReader final : public boost::beast::http::basic_parser<true> {
 public:
  using ErrorCode = boost::system::error_code;

  // `held` is charged for the head's fields and the body as they come.
  explicit RequestReader(MemoryBudget::Share& held);

  // The method, the path and the headers once the head is read, and the body once it is done;
  // the query's fields and a form's are left to the one who works the request out.
  ServerRequest& request() { return request_; }
  const std::string& query() const { return query_; }
  // The path alone, percent-decoded, whatever the target's form.
  const std::string& path() const { return request_.path; }
  unsigned version() const { return version_; }
  bool expectsContinue() const { return expectsContinue_; }
  // The status that refuses the request, once a read has failed because of it; else 0.
  int refusal() const { return refusal_; }
  // The body's own bytes so far, without the framing of its chunks.
  std::size_t bodyBytes() const { return request_.body.size(); }

 private:
  void on_request_impl(boost::beast::http::verb, std::string_view method, std::string_view target,
                       int version, ErrorCode& error) override;
  void on_response_impl(int, std::string_view, int, ErrorCode& error) override;
  void on_field_impl(boost::beast::http::field, std::string_view name, std::string_view value,
                     ErrorCode& error) override;
  void on_header_impl(ErrorCode& error) override;
  void on_body_init_impl(const boost::optional<std::uint64_t>&, ErrorCode&) override {}
  std::size_t on_body_impl(std::string_view piece, ErrorCode& error) override;
  void on_chunk_header_impl(std::uint64_t, std::string_view, ErrorCode&) override {}
  std::size_t on_chunk_body_impl(std::uint64_t, std::string_view piece, ErrorCode& error) override;
  void on_finish_impl(ErrorCode&) override {}

  void Refuse(int status, ErrorCode& error);
  // Makes room in the body for `more` bytes, charging the budget first.
  bool Reserve(std::size_t more, ErrorCode& error);

  MemoryBudget::Share& held_;
  ServerRequest request_;
  std::string query_;
  unsigned version_ = 11;
  std::size_t headBytes_ = 0;  // Of the head, and then of the trailer.
  bool headDone_ = false;
  bool expectsContinue_ = false;
  int refusal_ = 0;
};

}  // namespace tovalin
