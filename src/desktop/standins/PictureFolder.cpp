/*
 * Sharing copies a file, under its last name, into the pictures folder and answers with that
 * folder's own last name. UsersOwn finds such a folder from the desktop's settings, falling back
 * to Pictures in the home folder.
 */
#include "desktop/standins/PictureFolder.h"

#include <cstdlib>

#include "desktop/storage/Disk.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Without a slash, rfind gives npos, and adding one wraps to 0, so the whole path is returned.
std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// The desktop lists its folders in lines such as XDG_PICTURES_DIR="$HOME/Bilder".
std::string PictureFolder::UsersOwn() {
  constexpr std::string_view kEntry = "\nXDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";

  const std::string home = Variable("HOME");
  if (home.empty()) return {};
  std::string config = Variable("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";

  // The newline put in front lets an entry on the very first line match kEntry too, while a line
  // that starts with # does not.
  const std::string list = '\n' + Disk::Read(config + "/user-dirs.dirs").value_or("");
  const std::size_t entry = list.find(kEntry);
  if (entry == std::string::npos) return home + "/Pictures";
  const std::size_t start = entry + kEntry.size();
  // With the home /home/ann, the entry "$HOME/Bilder" becomes /home/ann/Bilder.
  std::string folder = list.substr(start, list.find('"', start) - start);
  if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home);
  // A trailing slash would leave LastName with nothing to return.
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

std::optional<std::string> PictureFolder::WriteTemporary(std::string_view name,
                                                         std::string_view bytes) {
  std::string path = temporary_ + '/' + std::string(name);
  if (!disk_.Replace(path, bytes)) return std::nullopt;
  return path;
}

std::optional<Sharing::Receipt> PictureFolder::Share(const std::string& path) {
  if (settings_.Flag("standIns.sharing.fails")) return std::nullopt;
  const std::optional<std::string> bytes = Disk::Read(path);
  if (!bytes || !disk_.Replace(pictures_ + '/' + LastName(path), *bytes)) return std::nullopt;
  return Receipt{.keptIn = LastName(pictures_)};
}

}  // namespace tovalin
