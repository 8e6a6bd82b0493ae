#pragma once

#include "engine/Component.h"
#include "game/foundation/save/ProgressFiles.h"

namespace tovalin {

// Base of the components that keep a part of the progress in encrypted files.
class DataManager : public Component {
 public:
  // How this manager opens `file`: with its family's password, in the data folder or, after
  // `UseScratch`, apart from the player's progress.
  FileSettings Setting(const ProgressFile& file) const;

  // Keeps this manager's files apart from the player's progress from now on.
  void UseScratch() { location_ = FileSettings::Location::Scratch; }

 private:
  FileSettings::Location location_ = FileSettings::Location::DataFolder;
};

}  // namespace tovalin
