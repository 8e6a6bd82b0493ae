#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// The read-only files that ship with the game.
class Assets {
 public:
  virtual ~Assets() = default;

  // The bytes at a path such as "art/ui/coin.svg"; none when there is no such file.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

}  // namespace tovalin
