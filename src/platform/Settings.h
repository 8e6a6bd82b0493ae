#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovalin {

// The build's configuration, config/settings.json, by dotted key such as "switches.isTest". Every
// key has its default in that file, so one that is missing or of another type throws.
class Settings {
 public:
  virtual ~Settings() = default;

  virtual bool Flag(std::string_view key) const = 0;
  virtual int Int(std::string_view key) const = 0;
  virtual double Number(std::string_view key) const = 0;
  virtual std::string Text(std::string_view key) const = 0;
  virtual std::vector<std::string> Texts(std::string_view key) const = 0;
};

}  // namespace tovalin
