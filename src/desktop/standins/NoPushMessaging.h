#pragma once

#include "platform/PushMessaging.h"

namespace tovalin {

// A desktop has no push service: nothing registers the device and no message ever arrives.
class NoPushMessaging : public PushMessaging {
 public:
  void Subscribe(std::function<void(const std::string&)> /*onToken*/,
                 std::function<void(const PushMessage&)> /*onMessage*/) override {}
};

}  // namespace tovalin
