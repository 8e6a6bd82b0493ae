/*
 * Gathers the description of this computer once, at construction, so a later change of locale or
 * host name is not seen. The language comes from the caller or from the environment, and the id
 * from protected storage, where the first run puts it.
 */
#include "desktop/DesktopDevice.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "desktop/storage/Cipher.h"
#include "platform/ProtectedStorage.h"

namespace tovalin {
namespace {

constexpr std::string_view kIdKey = "deviceId";
constexpr std::size_t kIdLength = 32;

std::string_view UserLocale() {
  // The first variable that is set and not empty wins, so LANGUAGE overrides the rest.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

std::string UniqueId(ProtectedStorage& storage) {
  if (std::optional<std::string> id = storage.Get(kIdKey)) return *id;
  std::string id = MakeSecret().substr(0, kIdLength);
  storage.Set(kIdKey, id);
  return id;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string_view language, ProtectedStorage& storage) {
  utsname system{};
  uname(&system);
  // The memory is multiplied out before it is narrowed to int: 4194304 pages of 4096 bytes,
  // shifted by 20, give 16384 megabytes.
  info_ = {
      .language = language.empty() ? UsersLanguage() : std::string(language),
      .model = std::string("PC ") + system.machine,
      .type = "Desktop",
      .name = system.nodename,
      .operatingSystem = std::string(system.sysname) + ' ' + system.release,
      .uniqueId = UniqueId(storage),
      .appVersion = TOVALIN_VERSION,
      .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
  };
}

std::string UsersLanguage() { return LanguageOfLocale(UserLocale()); }

std::string LanguageOfLocale(std::string_view locale) {
  // Cutting at a colon takes the first choice from a LANGUAGE list: "de_AT:en" becomes "de_AT"
  // and, below, "de".
  const std::string_view name = locale.substr(0, locale.find_first_of(".@:"));
  if (name == "C" || name == "POSIX") return "en";
  if (name == "zh_CN" || name == "zh_SG") return "zh-Hans";
  if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return "zh-Hant";
  return std::string(name.substr(0, name.find('_')));
}

}  // namespace tovalin
