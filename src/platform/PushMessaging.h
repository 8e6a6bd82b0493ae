#pragma once

#include <functional>
#include <string>

namespace tovalin {

// A message pushed to the device by the game's makers.
struct PushMessage {
  std::string from;  // Who sent it.
};

// The platform's push messages: the device's registration token, and the messages that arrive.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // Each handler is called between two frames, as often as there is news; a later call replaces
  // both. The token proves the device to the push service: never log or show it.
  virtual void Subscribe(std::function<void(const std::string& token)> onToken,
                         std::function<void(const PushMessage& message)> onMessage) = 0;
};

}  // namespace tovalin
