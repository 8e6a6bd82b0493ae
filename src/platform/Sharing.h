#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// The device's share sheet, and the temporary folder for the files that are handed to it.
class Sharing {
 public:
  struct Receipt {
    // A device without a sheet keeps the file for the player instead, in the folder of this name.
    std::string keptIn;
  };

  virtual ~Sharing() = default;

  // Replaces any file of that name. Answers its path, or none when it cannot be written.
  virtual std::optional<std::string> WriteTemporary(std::string_view name,
                                                    std::string_view bytes) = 0;

  // None when the file could not be handed over.
  virtual std::optional<Receipt> Share(const std::string& path) = 0;
};

}  // namespace tovalin
