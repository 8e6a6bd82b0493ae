// Packs the sheets of assets/Resources into the game's encrypted tables.

#include <exception>

#include "base/Log.h"
#include "desktop/Installation.h"
#include "desktop/JsonSettings.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FileSaveStore.h"
#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/text/TextTable.h"

namespace tovalin {
namespace {

// As much of a platform as the converters need. What they write lands among the generated assets.
struct Workshop {
  Installation installation;
  JsonSettings settings{installation.SettingsFile()};
  Disk disk{Disk::Readers::Everyone};
  FileSaveStore store{disk, installation.GeneratedFolder(), installation};
  SaveStore& saves = store;
};

}  // namespace
}  // namespace tovalin

int main() {
  using namespace tovalin;
  try {
    Workshop workshop;
    tables::RebuildAll(workshop);
    kTextTable.Rebuild(workshop);
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Error, error.what());
    return 1;
  }
}
