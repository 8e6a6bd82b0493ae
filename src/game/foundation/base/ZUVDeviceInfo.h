/*
 * Tells from the device's reported megabytes whether it is short of memory. Both limits are
 * inclusive, and a device at the minimum also counts as low.
 */
#pragma once

#include "engine/Component.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tovalin {

class ZUVDeviceInfo : public Component {
 public:
  static constexpr int kLowMegabytes = 4000;
  static constexpr int kMinimumMegabytes = 2000;

  static bool IsLowRAMDevice() { return Megabytes() <= kLowMegabytes; }
  static bool IsMinimumRAMDevice() { return Megabytes() <= kMinimumMegabytes; }

 private:
  static int Megabytes() { return platform().device.Info().memoryMegabytes; }
};

}  // namespace tovalin
