#pragma once

#include <string>
#include <string_view>
#include "base/Record.h"
#include "platform/SaveStore.h"

namespace tovalin {

class Settings;

// The encrypted resource that holds one read-only table. Failures throw: the game cannot run
// without its tables.
struct PackedFile {
  static constexpr std::string_view kKey = "SH_UMH_YUSJE_GA";

  FileSettings Setting(const Settings& settings) const;
  std::string Read(const SaveStore& store, const Settings& settings) const;
  void Write(std::string_view text, SaveStore& store, const Settings& settings) const;
  [[noreturn]] void Fail(std::string_view verb) const;

  std::string_view resource;
  std::string_view family;  // Names the password among the settings' "passwords.tables".
};

// A table of type `T`, and the converter that makes it from its sources. `host` is the `Platform`,
// or anything else with its `saves` and `settings`.
template <class T>
struct PackedTable {
  T Load(const auto& host) const {
    std::optional<T> table = FromJson<T>(file.Read(host.saves, host.settings));
    if (!table) file.Fail("read");
    return std::move(*table);
  }

  // Converts the sources, and writes the packed form below "Resources/" in the data folder.
  T Rebuild(const auto& host) const {
    T table = convert(host.saves);
    file.Write(ToJson(table), host.saves, host.settings);
    return table;
  }

  // Developer builds work from the sources, so that an edit shows at the next start.
  T LoadOrRebuild(const auto& host, bool isTest) const {
    return isTest ? Rebuild(host) : Load(host);
  }

  PackedFile file;
  T (*convert)(const SaveStore& sources);
};

}  // namespace tovalin
