/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own. Send
 * checks the address, sets up a Transfer and returns the shared call at once; network work then
 * advances only inside Poll, which writes the result into that call and frees the transfer. Settle
 * repeats Poll until the recent requests are over or time runs out. The map of transfers owns each
 * easy handle, its header list and its buffers, and Remove is the one place that releases them
 * together.
 */
#include "desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

#include "base/Format.h"

namespace tovalin {
namespace {

// The fraction of a millisecond is dropped: 2.5 becomes 2500. To libcurl a 0 is no short limit: it
// lifts the total time-out and brings back the default one for connecting.
long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000); }

// Plain HTTP stays on this machine: its requests carry tokens that anyone on the way could read.
bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "[::1]" || host == "::1" || host.starts_with("127.");
}

// An empty text when the address may be asked, else why not.
std::string Refusal(const HttpRequest& request) {
  CURLU* url = curl_url();
  std::string reason;
  if (curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) {
    reason = "not an address";
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(url, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(url, CURLUPART_HOST, &host, 0);
    // The parts stay null when libcurl cannot give them, and a string may not be built from null.
    // The copies are made before curl_free releases the originals.
    const std::string schemeText = scheme ? scheme : "";
    const std::string hostText = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    if (schemeText == "http") {
      // A probe may use plain HTTP to any host; other requests may do so only on the loopback.
      if (!request.probe && !IsLoopback(hostText)) reason = "plain HTTP to another machine";
    } else if (schemeText != "https") {
      reason = "neither HTTP nor HTTPS";
    }
  }
  curl_url_cleanup(url);
  return reason;
}

void StartCurl() {
  static std::once_flag once;
  // If the start fails, the exception leaves the flag unset, so the next client tries again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("The HTTP client cannot start");
    }
  });
}

}  // namespace

// What one request needs until it ends. libcurl keeps raw pointers to this object, its body and
// its error buffer, so it must stay at one address; the map therefore holds it through a
// unique_ptr.
struct CurlHttpClient::Transfer {
  std::shared_ptr<HttpCall> call;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string reply;
  std::size_t maxReply = 0;
  bool tooLarge = false;
  std::uint64_t serial = 0;
  char error[CURL_ERROR_SIZE] = {};

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // A reply of exactly maxReply bytes still passes. With a limit of 100 and 90 bytes held, a
    // piece of 10 is added and a piece of 11 ends the transfer.
    if (transfer.reply.size() + bytes > transfer.maxReply) {
      transfer.tooLarge = true;
      return 0;  // Ends the transfer.
    }
    transfer.reply.append(data, bytes);
    return bytes;
  }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
  StartCurl();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("The HTTP client cannot start");
}

// The easy handles must leave the multi handle before it is cleaned up. Each Remove erases its
// entry, which ends the loop, and marks an unfinished call as cancelled for whoever still holds
// it.
CurlHttpClient::~CurlHttpClient() {
  while (!transfers_.empty()) Remove(transfers_.begin()->first);
  curl_multi_cleanup(multi_);
}

std::shared_ptr<const HttpCall> CurlHttpClient::Send(HttpRequest request) {
  auto call = std::make_shared<HttpCall>();
  ++sent_;
  if (const std::string refusal = Refusal(request); !refusal.empty()) {
    call->result.text = refusal;
    // The call gets its text now but its kind only in the next Poll, so a refusal, like any other
    // outcome, arrives after Send has returned.
    refused_.push_back(call);
    return call;
  }

  auto transfer = std::make_unique<Transfer>();
  transfer->call = call;
  transfer->body = std::move(request.body);
  transfer->maxReply = options_.maxReplyBytes;
  // Numbers rise by one with each Send, refused ones included; Settle compares them to tell new
  // requests from old.
  transfer->serial = sent_;
  CURL* easy = transfer->easy = curl_easy_init();
  if (!easy) {
    call->result.text = "out of memory";
    refused_.push_back(call);
    return call;
  }
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect would lead to an address that Refusal has not seen. Unfollowed, a 302 reaches the
  // caller as an Answer with that status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.certificateAuthorities.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorities.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options_.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options_.totalSeconds));
  // This can stop a reply by its announced length before the body arrives; Write counts the bytes
  // that really come.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(options_.maxReplyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

  // libcurl sends a request again, by itself, when a kept connection that it went out on closes
  // before any answer; but the backend may have acted on it by then, say redeemed a coupon. So each
  // request goes on a connection of its own, closed after it, and is sent once whatever becomes of
  // it.
  curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  if (request.method != HttpRequest::Method::Get) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, which is why the body was moved into the transfer. The
    // size is given apart, so zero bytes within the body are sent too.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->body.size()));
    if (request.method == HttpRequest::Method::Put) {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }
    const std::string type = request.contentType.empty()
                                 ? std::string("application/x-www-form-urlencoded")
                                 : request.contentType;
    transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + type).c_str());
    // The empty header keeps libcurl from adding "Expect: 100-continue" to larger bodies and
    // waiting for the server's consent.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  }
  for (const auto& [name, value] : request.headers) {
    transfer->headers =
        curl_slist_append(transfer->headers, Format("{0}: {1}", name, value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  curl_multi_add_handle(multi_, easy);
  transfers_.emplace(easy, std::move(transfer));
  return call;
}

void CurlHttpClient::Poll() {
  for (auto& call : refused_) call->result.kind = HttpResult::Kind::ConnectionError;
  refused_.clear();

  // A request that nobody awaits any more need not go on.
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    // The iterator steps on first, because Remove erases the entry it stood on. A use count of 1
    // means that only the transfer still holds the call.
    void* easy = (it++)->first;
    if (transfers_.at(easy)->call.use_count() == 1) Remove(easy);
  }

  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = transfers_.find(message->easy_handle);
    if (found == transfers_.end()) continue;
    // Finish must come before Remove, which would otherwise record the call as cancelled. Remove
    // also invalidates the message, so nothing may read it afterwards.
    Finish(*found->second, message->data.result);
    Remove(message->easy_handle);
  }
}

void CurlHttpClient::Finish(Transfer& transfer, int code) {
  HttpResult& result = transfer.call->result;
  Conclude(transfer, code);
  if (alters) alters(result);
}

void CurlHttpClient::Conclude(Transfer& transfer, int code) {
  HttpResult& result = transfer.call->result;
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    result.text = std::move(transfer.reply);
    // An error status keeps the server's own text if there is one; an empty 503 becomes "HTTP
    // status 503".
    if (status >= 400) {
      result.kind = HttpResult::Kind::HttpError;
      if (result.text.empty()) result.text = "HTTP status " + std::to_string(status);
    } else {
      result.kind = HttpResult::Kind::Answer;
    }
    return;
  }
  result.kind = HttpResult::Kind::ConnectionError;
  // Write's refusal reaches here as a general write error, so the flag is asked before libcurl's
  // own message.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    result.text = "the reply is too large";
  } else if (transfer.error[0] != '\0') {
    result.text = transfer.error;
  } else {
    result.text = curl_easy_strerror(static_cast<CURLcode>(code));
  }
}

void CurlHttpClient::Remove(void* easy) {
  const auto found = transfers_.find(easy);
  if (found == transfers_.end()) return;
  Transfer& transfer = *found->second;
  if (!transfer.call->done()) {
    transfer.call->result = {HttpResult::Kind::ConnectionError, 0, "cancelled"};
  }
  // The handle leaves the multi handle before its cleanup, and the headers are freed once no
  // handle uses them. The erase comes last, since it destroys the transfer that these lines read.
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  curl_slist_free_all(transfer.headers);
  transfers_.erase(found);
}

void CurlHttpClient::Settle(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  const auto waiting = [this] {
    for (const auto& [easy, transfer] : transfers_) {
      if (transfer->serial > settled_) return true;
    }
    return false;
  };
  // The first Poll ends refused calls even when no transfer is under way or no time is given.
  Poll();
  while (waiting()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    // Wakes on network activity, or after 50 ms at most: with 120 ms left it waits up to 50, with
    // 30 left up to 30.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 50)),
                    nullptr);
    Poll();
  }
  // Requests that outlast the time are not awaited again. If 5 were sent, the next Settle waits
  // only for serials from 6 on.
  settled_ = sent_;
}

}  // namespace tovalin
