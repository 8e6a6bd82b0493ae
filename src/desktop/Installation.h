#pragma once

#include <string>

#include "platform/Assets.h"

namespace tovalin {

// The files that ship with the game, found from the running executable. Its folder bin/ has three
// neighbours: config/, assets/, and generated/ for the assets that the build makes.
class Installation : public Assets {
 public:
  // Throws when the assets are not there.
  Installation();

  std::optional<std::string> Read(std::string_view path) const override;
  bool Has(std::string_view path) const { return Locate(path).has_value(); }

  std::string SettingsFile() const { return root_ + "/config/settings.json"; }
  std::string GeneratedFolder() const { return root_ + "/generated"; }

 private:
  std::optional<std::string> Locate(std::string_view path) const;

  std::string root_;
};

}  // namespace tovalin
