#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace tovalin {

// The HTTP client of a computer. Transfers run while it is polled, once a frame, on the calling
// thread; each has its own time-outs and a limit on the size of its reply.
class CurlHttpClient : public HttpClient {
 public:
  struct Options {
    double connectSeconds = 10;
    double totalSeconds = 30;
    std::size_t maxReplyBytes = 4 << 20;
    std::string certificateAuthorities;  // A PEM file to trust instead of the system's.
  };

  CurlHttpClient();
  explicit CurlHttpClient(Options options);
  ~CurlHttpClient() override;  // Drops what is under way.
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<const HttpCall> Send(HttpRequest request) override;

  // Moves the transfers on and ends those that are over. A request whose call nobody holds any more
  // is dropped.
  void Poll();

  // Polls until every request sent since the last settling has ended, for up to `seconds` of real
  // time.
  void Settle(double seconds);

  std::size_t underWay() const { return transfers_.size(); }
  // Every request begun, refused ones too.
  std::uint64_t sent() const { return sent_; }

  // Given each request's result as it ends, when set, so that a test can damage any reply.
  std::function<void(HttpResult&)> alters;

 private:
  struct Transfer;

  void Finish(Transfer& transfer, int code);
  void Conclude(Transfer& transfer, int code);
  void Remove(void* easy);

  Options options_;
  void* multi_;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<HttpCall>> refused_;
  std::uint64_t sent_ = 0;
  std::uint64_t settled_ = 0;
};

}  // namespace tovalin
