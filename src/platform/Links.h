#pragma once

#include <string_view>

namespace tovalin {

// Hands things to the player's other programs.
class Links {
 public:
  virtual ~Links() = default;

  // A web page, a store page or a "mailto:" link.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void CopyToClipboard(std::string_view text) = 0;
};

}  // namespace tovalin
