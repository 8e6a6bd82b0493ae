/*
 * Derives a progress file's settings from the platform's, then puts this manager's location over
 * theirs.
 */
#include "game/foundation/save/DataManager.h"

#include "platform/Platform.h"

namespace tovalin {

FileSettings DataManager::Setting(const ProgressFile& file) const {
  FileSettings settings = file.SettingsFrom(platform().settings);
  settings.location = location_;
  return settings;
}

}  // namespace tovalin
