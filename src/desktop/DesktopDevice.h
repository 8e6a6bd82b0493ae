#pragma once

#include <string>
#include <string_view>

#include "platform/Device.h"

namespace tovalin {

class ProtectedStorage;

// Describes this computer. Its unique id is a random one, kept with the player's progress.
class DesktopDevice : public Device {
 public:
  // An empty language stands for the one of the user's locale.
  DesktopDevice(std::string_view language, ProtectedStorage& storage);

  const DeviceInfo& Info() const override { return info_; }

 private:
  DeviceInfo info_;
};

// The language code of the user's locale.
std::string UsersLanguage();

// The language code of a locale's name: "pt_BR.UTF-8" is "pt", "zh_TW" is "zh-Hant".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace tovalin
