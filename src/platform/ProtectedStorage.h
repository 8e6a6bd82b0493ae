#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// Credentials by key, kept where other users and programs cannot read them.
class ProtectedStorage {
 public:
  virtual ~ProtectedStorage() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;

  // Both write at once, and answer whether the change was stored.
  virtual bool Set(std::string_view key, std::string_view secret) = 0;
  virtual bool Delete(std::string_view key) = 0;
};

}  // namespace tovalin
