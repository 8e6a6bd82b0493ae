#include "game/foundation/save/DataManager.h"

#include "base/Format.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {

const FileSettings& DataManager::Setting() {
  if (!settings_) settings_ = {platform().settings.Text(Format("passwords.saves.{0}", family_))};
  return *settings_;
}

void DataManager::UseScratch() {
  FileSettings settings = Setting();
  settings.location = FileSettings::Location::Scratch;
  settings_ = std::move(settings);
}

}  // namespace tovalin
