/*
 * Writes each saved text to a primary file, has the store back that file up, and writes the text
 * once more to a twin path. Reading tries the copies in that order and stops at the first whose
 * text the caller's `accept` takes. `TryGetText` adds analytics reports to that search, while
 * `Peek` in the header calls `Find` directly and so reports nothing.
 */
#include "game/foundation/save/ZUVBackUpManager.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include "base/cloud/TutorialStep.h"
#include "game/online/account/User.h"
#include "platform/Analytics.h"
#include "platform/GamesSignIn.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/UnopenableFile.h"

namespace tovalin {
namespace {

enum class Outcome { FromBackup = 1, FromTwin = 2, Lost = -1 };

// A path `a/b` gives `a/b.bin`. Saving and reading both build the path here, so the twin is looked
// for where it was written.
std::string TwinOf(std::string_view path) { return std::string(path) += ZUVBackUpManager::form; }

// Before this step a missing file is just a new player's.
bool ShouldHaveFiles() {
  const auto step = Component::platform().preferences.GetInt("tutoNum");
  return step >= static_cast<int>(TutorialStep::QuickLevelUp);
}

// Both recoveries log the success event and differ by `code`: 1 for the backup, 2 for the twin. A
// loss logs the failure event with -1.
void Report(Outcome outcome, const std::string& typeName) {
  Platform& platform = Component::platform();
  const User& user = User::Instance();
  const std::optional<LocalPlayer>& player = platform.gamesSignIn.Player();
  platform.analytics.LogEvent(outcome == Outcome::Lost ? "Failure-BackUp" : "Success-BackUp",
                              {{"code", static_cast<std::int64_t>(outcome)},
                               {"uid", user.IsSignedIn() ? user.mainUser->uid : "--"},
                               {"type", player ? player->id : "Anony"},
                               {"data", typeName}});
}

}  // namespace

std::string ZUVBackUpManager::PlainName(const std::type_info& type) {
  // The demangler allocates its result with `malloc`, hence `std::free` as the deleter. It gives
  // null on failure, and the raw type name is used then.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // `tovalin::Foo` becomes `Foo`. Without a colon `rfind` gives `npos`, and adding 1 wraps to 0,
  // so the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

bool ZUVBackUpManager::SaveText(std::string_view text, std::string_view key, std::string_view path,
                                const FileSettings& settings) {
  SaveStore& store = Component::platform().saves;
  // Stopping here leaves the earlier backup and twin untouched when the new text could not be
  // written.
  if (!store.Save(key, text, path, settings)) return false;
  store.CreateBackup(key, path, settings);
  // The result is not looked at: true promises the primary file only.
  store.Save(key, text, TwinOf(path), settings);
  return true;
}

void ZUVBackUpManager::TryGetText(std::string_view key, std::string_view path,
                                  const FileSettings& settings, const std::string& typeName,
                                  const std::function<bool(std::string_view)>& accept) {
  const std::optional<Copy> copy = Find(Component::platform().saves, key, path, settings, accept);
  if (copy == Copy::Backup) Report(Outcome::FromBackup, typeName);
  if (copy == Copy::Twin) Report(Outcome::FromTwin, typeName);
  if (!copy && ShouldHaveFiles()) Report(Outcome::Lost, typeName);
}

std::optional<ZUVBackUpManager::Copy> ZUVBackUpManager::Find(
    SaveStore& store, std::string_view key, std::string_view path, const FileSettings& settings,
    const std::function<bool(std::string_view)>& accept) {
  std::optional<UnopenableFile> unopenable;
  const auto isGood = [&](const std::function<std::optional<std::string>()>& read) {
    try {
      const std::optional<std::string> text = read();
      return text && accept(*text);
    } catch (const UnopenableFile& error) {
      // The first error is kept and the search goes on, so that a later copy can still be tried.
      if (!unopenable) unopenable = error;
      return false;
    }
  };

  // Every save goes to this copy first, so a run without it could keep nothing of this file.
  if (isGood([&] { return store.Load(key, path, settings); })) return Copy::File;
  // Only the primary file can have set this so far. The check must come before `RestoreBackup`,
  // which moves the backup into that file's place.
  if (unopenable) throw *unopenable;
  if (isGood([&] { return store.RestoreBackup(key, path, settings); })) return Copy::Backup;
  if (isGood([&] { return store.Load(key, TwinOf(path), settings); })) return Copy::Twin;
  // Progress that cannot be opened is not lost yet: starting from the defaults would save them over
  // it.
  if (unopenable) throw *unopenable;
  // Reached only when each copy was missing or had its text refused.
  return std::nullopt;
}

}  // namespace tovalin
