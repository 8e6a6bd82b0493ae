#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "desktop/Installation.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FilePreferences.h"
#include "desktop/storage/FileProtectedStorage.h"
#include "desktop/storage/FileSaveStore.h"
#include "platform/UnopenableFile.h"
#include "support/DiskFaults.h"
#include "support/TempFolder.h"

namespace tovalin {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

const FileSettings kFamily{"password"};

class StoresTest : public testing::Test {
 protected:
  FileSaveStore Saves(Disk& on) { return {on, folder.path(), installation}; }
  FilePreferences Prefs(Disk& on) { return {on, folder.File("prefs")}; }
  FileProtectedStorage Secrets(Disk& on) { return {on, folder.File("secrets")}; }

  // Writes "old" soundly and then "new" on a disk that fails, at each of its calls in turn.
  void FailEachCall(const std::function<bool(const std::string&)>& write,
                    const std::function<std::optional<std::string>()>& read) {
    tovalin::FailEachCall(
        disk, [&] { ASSERT_TRUE(write("old")); }, [&] { return write("new"); },
        [&](bool stored) { EXPECT_EQ(read(), stored ? "new" : "old"); });
  }

  // Opening the files named fails with `error`, as it does without permission or on a bad disk.
  void Refuse(const std::vector<std::string>& names, int error) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(folder.File(name));
    disk.refusesReading = [paths, error](const std::string& path) {
      return std::ranges::find(paths, path) != paths.end() ? error : 0;
    };
  }

  TempFolder folder;
  Installation installation;
  Disk disk;
};

// Each stands in for what a player's folder may hold where a file should be, and the copies of it
// that are there are what the player earned.
struct Unopenable {
  const char* what;
  int error;
};
constexpr Unopenable kUnopenable[] = {
    {"without permission", EACCES},
    {"on a failing disk", EIO},
    {"a folder", EISDIR},
};

TEST_F(StoresTest, ASaveThatCannotBeOpenedIsNamedAndNeverWrittenOver) {
  for (const auto& [what, error] : kUnopenable) {
    SCOPED_TRACE(what);
    FileSaveStore saves = Saves(disk);
    ASSERT_TRUE(saves.Save("a", "earned", "/jc/file", kFamily));
    ASSERT_TRUE(saves.CreateBackup("a", "/jc/file", kFamily));
    const std::string sealed = folder.Read("jc/file");
    if (error == EISDIR) {
      std::filesystem::remove(folder.File("jc/file"));
      std::filesystem::create_directory(folder.File("jc/file"));
    } else {
      Refuse({"jc/file"}, error);
    }

    EXPECT_THAT([&] { saves.Load("a", "/jc/file", kFamily); },
                ThrowsMessage<UnopenableFile>(
                    HasSubstr(folder.File("jc/file") + ": " + std::strerror(error))));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saves.Save("a", "default", "/jc/file", kFamily));
    EXPECT_FALSE(saves.CreateBackup("a", "/jc/file", kFamily));
    EXPECT_EQ(saves.RestoreBackup("a", "/jc/file", kFamily), "earned");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot write"));

    disk.refusesReading = nullptr;
    if (error == EISDIR) {
      EXPECT_TRUE(std::filesystem::is_directory(folder.File("jc/file")));
    } else {
      EXPECT_EQ(folder.Read("jc/file"), sealed);
    }
    EXPECT_EQ(saves.RestoreBackup("a", "/jc/file", kFamily), "earned");
    std::filesystem::remove_all(folder.path() + "/jc");
  }
}

TEST_F(StoresTest, PreferencesThatCannotBeOpenedAreNamedAndNeverWrittenOver) {
  for (const auto& [what, error] : kUnopenable) {
    SCOPED_TRACE(what);
    FilePreferences written = Prefs(disk);
    written.SetInt("cats", 48);
    ASSERT_TRUE(written.Flush());
    const std::string record = folder.Read("prefs");

    // No flush could keep anything without the record itself, however sound its backup.
    Refuse({"prefs"}, error);
    EXPECT_THAT([&] { Prefs(disk); }, ThrowsMessage<UnopenableFile>(HasSubstr(
                                          folder.File("prefs") + ": " + std::strerror(error))));
    Refuse({"prefs.bak"}, error);
    EXPECT_EQ(Prefs(disk).GetInt("cats"), 48);

    Refuse({"prefs", "prefs.bak"}, error);
    EXPECT_THAT([&] { Prefs(disk); }, ThrowsMessage<UnopenableFile>(HasSubstr(
                                          folder.File("prefs") + ": " + std::strerror(error))));
    folder.Remove("prefs.bak");
    EXPECT_THROW(Prefs(disk), UnopenableFile);
    // A damaged record is no copy to go on with while its backup cannot be opened.
    folder.Write("prefs.bak", record);
    folder.Write("prefs", "damaged");
    Refuse({"prefs.bak"}, error);
    EXPECT_THROW(Prefs(disk), UnopenableFile);
    folder.Write("prefs", record);

    disk.refusesReading = nullptr;
    EXPECT_EQ(folder.Read("prefs"), record);
    EXPECT_EQ(Prefs(disk).GetInt("cats"), 48);
  }
}

// What holds no progress is passed over at once for the next copy, however it is read.
TEST_F(StoresTest, APipeADeviceOrAHugeFileCountsAsDamaged) {
  const std::pair<const char*, std::function<void(const std::string&)>> kStandIns[] = {
      {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to a device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
      {"a huge file",
       [](const std::string& path) {
         std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
       }},
  };
  for (const auto& [what, make] : kStandIns) {
    SCOPED_TRACE(what);
    FileSaveStore saves = Saves(disk);
    saves.Save("a", "earned", "/file", kFamily);
    saves.CreateBackup("a", "/file", kFamily);
    FilePreferences written = Prefs(disk);
    written.SetInt("cats", 48);
    written.Flush();
    for (const char* name : {"file", "prefs"}) {
      if (std::string(what) != "a huge file") folder.Remove(name);
      make(folder.File(name));
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(saves.Load("a", "/file", kFamily), std::nullopt);
    EXPECT_EQ(saves.RestoreBackup("a", "/file", kFamily), "earned");
    EXPECT_EQ(Prefs(disk).GetInt("cats"), 48);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("counts as damaged"));
    EXPECT_EQ(saves.Load("a", "/file", kFamily), "earned");
    folder.Remove("prefs");
  }
}

TEST_F(StoresTest, ASaveThatFailsAnywhereLeavesEveryCopyWhole) {
  FailEachCall(
      [this](const std::string& value) {
        const bool saved = Saves(disk).Save("a", value, "/jc/file", kFamily);
        Saves(disk).CreateBackup("a", "/jc/file", kFamily);
        return saved;
      },
      [this] {
        std::optional<std::string> file = Saves(disk).Load("a", "/jc/file", kFamily);
        EXPECT_THAT(Saves(disk).RestoreBackup("a", "/jc/file", kFamily), AnyOf("old", "new"));
        return file;
      });
}

TEST_F(StoresTest, AFlushThatFailsAnywhereLeavesThePreferencesWhole) {
  FailEachCall(
      [this](const std::string& value) {
        FilePreferences preferences = Prefs(disk);
        preferences.SetText("key", value);
        return preferences.Flush();
      },
      [this] { return Prefs(disk).GetText("key"); });
}

TEST_F(StoresTest, AWriteThatFailsAnywhereLeavesTheCredentialsWhole) {
  FailEachCall([this](const std::string& value) { return Secrets(disk).Set("key", value); },
               [this] { return Secrets(disk).Get("key"); });
}

TEST_F(StoresTest, AFileThatIsChangedCutOrForeignCountsAsMissing) {
  FileSaveStore saves = Saves(disk);
  saves.Save("a", "[150,35]", "/file", kFamily);
  EXPECT_EQ(saves.Load("b", "/file", kFamily), std::nullopt);
  EXPECT_EQ(saves.Load("a", "/file", {"another password"}), std::nullopt);
  saves.Save("a", "[150,35]", "/other", kFamily);
  folder.Write("same", folder.Read("other"));
  EXPECT_EQ(saves.Load("a", "/same", kFamily), std::nullopt);

  const std::string sound = folder.Read("file");
  EXPECT_THAT(sound, Not(HasSubstr("150,35")));
  for (std::size_t at = 0; at < sound.size(); ++at) {
    std::string flipped = sound;
    flipped[at] ^= 1;
    for (const std::string& damaged : {flipped, sound.substr(0, at)}) {
      folder.Write("file", damaged);
      EXPECT_EQ(saves.Load("a", "/file", kFamily), std::nullopt) << at;
    }
  }
}

TEST_F(StoresTest, ADamagedCopyNeverReplacesASoundOne) {
  FileSaveStore saves = Saves(disk);
  saves.Save("a", "value", "/file", kFamily);
  saves.CreateBackup("a", "/file", kFamily);
  folder.Write("file", "rubbish");
  EXPECT_FALSE(saves.CreateBackup("a", "/file", kFamily));
  EXPECT_EQ(saves.RestoreBackup("a", "/file", kFamily), "value");
  EXPECT_EQ(folder.Read("file.bak"), "");

  folder.Write("file.bak", "rubbish");
  EXPECT_EQ(saves.RestoreBackup("a", "/file", kFamily), std::nullopt);
  EXPECT_EQ(saves.Load("a", "/file", kFamily), "value");
}

TEST_F(StoresTest, DamagedPreferencesComeBackFromTheirBackup) {
  FilePreferences written = Prefs(disk);
  written.SetInt("cats", 48);
  written.SetBool("music", false);
  written.SetText("name", "고양이\n");
  written.SetText("gone", "soon");
  written.Delete("gone");
  written.Flush();
  written.SetInt("cats", 0);

  const std::string sound = folder.Read("prefs");
  std::string altered = sound;
  altered.replace(altered.find(": 48"), 4, ": 49");
  for (const std::string& text : {sound, altered, sound.substr(0, sound.size() / 2), {}, {"[]"}}) {
    folder.Write("prefs", text);
    const FilePreferences read = Prefs(disk);
    EXPECT_EQ(read.GetInt("cats"), 48) << text;
    EXPECT_EQ(read.GetBool("music"), false);
    EXPECT_EQ(read.GetText("name"), "고양이\n");
    EXPECT_EQ(read.GetInt("name"), std::nullopt);
    EXPECT_FALSE(read.Has("gone"));
  }
}

TEST_F(StoresTest, CredentialsAreEncryptedAndOnlyTheirOwnerCanReadThem) {
  using std::filesystem::perms;
  Secrets(disk).Set("password", "whiskers");
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_THAT(Disk::Read(file.path()).value(), Not(HasSubstr("whiskers")));
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
  }
  Secrets(disk).Delete("password");
  EXPECT_EQ(Secrets(disk).Get("password"), std::nullopt);
}

}  // namespace

}  // namespace tovalin
