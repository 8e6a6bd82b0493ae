/*
 * Finds a file's password by its family: "gems" reads "passwords.saves.gems".
 */
#include "game/foundation/save/ProgressFiles.h"

#include "base/Format.h"
#include "platform/Settings.h"

namespace tovalin {

FileSettings ProgressFile::SettingsFrom(const Settings& settings) const {
  return {settings.Text(Format("passwords.saves.{0}", family))};
}

}  // namespace tovalin
