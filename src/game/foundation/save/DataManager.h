#pragma once

#include <optional>
#include <string_view>
#include "engine/Component.h"
#include "platform/SaveStore.h"

namespace tovalin {

// Base of the components that keep a part of the progress in encrypted files.
class DataManager : public Component {
 public:
  // How this manager's files are opened; made on first use.
  const FileSettings& Setting();

  // Keeps this manager's files apart from the player's progress from now on.
  void UseScratch();

 protected:
  // `family` names the files' password among the settings' "passwords.saves".
  explicit DataManager(std::string_view family) : family_(family) {}

 private:
  std::string_view family_;
  std::optional<FileSettings> settings_;
};

}  // namespace tovalin
