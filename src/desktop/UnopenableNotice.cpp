#include "desktop/UnopenableNotice.h"

#include <exception>

#include "base/Format.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Installation.h"
#include "desktop/JsonSettings.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FileSaveStore.h"
#include "game/foundation/text/Language.h"
#include "game/foundation/text/TextTable.h"

namespace tovalin {
namespace {

constexpr std::string_view kKey = "ProgressUnopenable";

// As much of a platform as reading the text table needs; it reads nothing from the data folder.
struct TableReader {
  Installation installation;
  JsonSettings settings{installation.SettingsFile()};
  Disk disk;
  FileSaveStore saves{disk, installation.GeneratedFolder(), installation};
};

}  // namespace

std::string UnopenableNotice(const UnopenableFile& error, std::string_view language) {
  try {
    const TableReader reader;
    const TextTable table = kTextTable.Load(reader);
    const int number =
        Language::GetLanguageNum(language.empty() ? UsersLanguage() : std::string(language));
    const auto found = table.at(number).find(kKey);
    if (found != table.at(number).end()) return Format(found->second, error.path(), error.reason());
  } catch (const std::exception&) {
    // The line of the error says it all the same, if only in English.
  }
  return error.what();
}

}  // namespace tovalin
