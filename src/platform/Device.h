#pragma once

#include <string>

namespace tovalin {

struct DeviceInfo {
  // "ko", "ja", "zh-Hans", "zh-Hant", "zh" for Chinese of no known script, or any other code.
  std::string language;
  std::string model;
  std::string type;
  std::string name;
  std::string operatingSystem;
  std::string uniqueId;
  std::string appVersion;
  int memoryMegabytes = 0;
};

// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;
};

}  // namespace tovalin
