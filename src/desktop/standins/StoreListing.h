#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/StoreUpdates.h"

namespace tovalin {

class HttpCall;
class HttpClient;
class Settings;

// The store's news of updates, as the backend publishes its releases: it asks the backend what
// is newer than `installedVersion`. The backend down or answering nonsense gives no answer.
class StoreListing : public StoreUpdates {
 public:
  StoreListing(const Settings& settings, HttpClient& http, std::string installedVersion);

  void Check(std::function<void(std::optional<UpdateInfo>)> onAnswer) override;

  // Answers the checks that have ended; to be called before each frame.
  void Deliver();

  // Reads the backend's answer.
  static std::optional<UpdateInfo> Read(std::string_view text);

 private:
  struct Pending {
    std::shared_ptr<const HttpCall> call;
    std::function<void(std::optional<UpdateInfo>)> onAnswer;
  };

  const Settings& settings_;
  HttpClient& http_;
  std::string installedVersion_;
  std::vector<Pending> pending_;
};

}  // namespace tovalin
