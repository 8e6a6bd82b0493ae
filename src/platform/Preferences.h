#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// Small values by key. Changes are seen at once and reach the disk together, at the next `Flush`.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool Has(std::string_view key) const = 0;

  // None when the key is absent or holds another type.
  virtual std::optional<bool> GetBool(std::string_view key) const = 0;
  virtual std::optional<std::int64_t> GetInt(std::string_view key) const = 0;
  virtual std::optional<std::string> GetText(std::string_view key) const = 0;

  virtual void SetBool(std::string_view key, bool value) = 0;
  virtual void SetInt(std::string_view key, std::int64_t value) = 0;
  virtual void SetText(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;

  // A failure is logged and leaves the stored values as they were; the next flush tries again.
  virtual bool Flush() = 0;
};

}  // namespace tovalin
