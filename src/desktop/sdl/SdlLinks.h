#pragma once

#include "platform/Links.h"

namespace tovalin {

// Opens links in the user's browser or mail program, and writes to the desktop's clipboard.
class SdlLinks : public Links {
 public:
  void OpenUrl(std::string_view url) override;
  void CopyToClipboard(std::string_view text) override;
};

}  // namespace tovalin
