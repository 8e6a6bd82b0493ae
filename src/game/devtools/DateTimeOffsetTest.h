#pragma once

#include <string>

#include "engine/Component.h"

namespace tovalin {

class DateTime;
class Label;

// Shows the device's local date and time with its offset from UTC, as "2026-12-29 21:05:09 +09:00".
class DateTimeOffsetTest : public Component {
 public:
  void Test();

  static std::string Describe(DateTime local, DateTime utc);

  Label* text = nullptr;

 private:
  REFERENCES(text);

  void OnCreate() override { Test(); }
};

}  // namespace tovalin
