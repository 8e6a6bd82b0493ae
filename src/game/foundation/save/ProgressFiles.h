#pragma once

#include <string_view>
#include "platform/SaveStore.h"

namespace tovalin {

class Settings;

// Where one encrypted file of the progress lies and how it is sealed.
struct ProgressFile {
  std::string_view path;    // Below the data folder.
  std::string_view family;  // The files of a family share the password of its name.
  std::string_view key = "a";

  // Opens the file in the data folder with its family's password among "passwords.saves".
  FileSettings SettingsFrom(const Settings& settings) const;
};

// Every encrypted file of the progress, by owner. A data manager's files are made from their paths
// here, and whatever checks the progress from outside reads and watches them here, so none is
// missed. All are kept with copies through `ZUVBackUpManager` but the special cats' last one.
inline constexpr ProgressFile kProgressFiles[] = {
    {"/jc/jcl.bytes", "gems"},  // JweChecker's two ledgers.
    {"/jc/jul.bytes", "gems"},
    {"/bd/bd.bytes", "gems"},  // BuyManager.
    {"/DM2/mission_3.bytes", "missions"},
    {"/DM2_Cnt/id.bytes", "missions"},
    {"/DM2_Cnt/mission_2.bytes", "missions"},
    {"/DM2_Cnt/mission_1.bytes", "missions"},
    {"/tdd/tpl.bytes", "toys"},  // Toys' parts, shown switches and levels, then decorations'.
    {"/tdd/tool.bytes", "toys"},
    {"/tdd/tll.bytes", "toys"},
    {"/tdd/dpl.bytes", "toys"},
    {"/tdd/dool.bytes", "toys"},
    {"/tdd/dll.bytes", "toys"},
    {"/sdm/skD.bytes", "skills"},
    {"/collect.bytes", "collection", "SH_UMH_YUSJE_GA"},
    {"/sbd/sbd.bytes", "stickers"},
    {"/pd/collect.bytes", "cats"},  // PackageManager.
    {"/cd/collect.bytes", "cats"},  // CatDataManager.
    {"/dd/ddm.bytes", "development"},
    {"/mr/mrdm.bytes", "mail", "ZUVMailRewardDataManager"},
    {"/sc/collect.bytes", "skills"},  // SpecialCatDataManager, a single copy.
};

// The entry of `path`. A path that is not listed does not build.
consteval const ProgressFile& ProgressFileAt(std::string_view path) {
  for (const ProgressFile& file : kProgressFiles) {
    if (file.path == path) return file;
  }
  throw "not a file of the progress: list it in kProgressFiles";
}

}  // namespace tovalin
